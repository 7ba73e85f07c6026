#include "platform/workbook/draft.h"

#include "platform/workbook/insertion.h"

#include <algorithm>
#include <set>

namespace workbook {
namespace {

// Aids to finding a row or a text without reading the whole file. They are optional, and made of stream offsets that
// no longer hold.
bool is_lookup_aid(Id id) {
    return id == Id::index || id == Id::db_cell || id == Id::ent_ex_u2 || id == Id::ext_sst;
}

Bytes sheet_view(Bytes window2, bool is_active) {
    constexpr quint16 selected_and_shown = 0x0600;
    const quint16 others = field<quint16>(window2, 0) & ~selected_and_shown;
    set_field<quint16>(window2, 0, is_active ? others | selected_and_shown : others);
    return window2;
}

Bytes book_view(Bytes window1, quint16 active_tab) {
    constexpr std::size_t active_at = 10, leftmost_at = 12, selected_count_at = 14;
    set_field<quint16>(window1, active_at, active_tab);
    set_field<quint16>(window1, leftmost_at, std::min(field<quint16>(window1, leftmost_at), active_tab));
    set_field<quint16>(window1, selected_count_at, 1);
    return window1;
}

// The body of the record that lists a visible worksheet; its offset comes later.
Bytes tab_entry(const QString &name) {
    return pack(quint32(0), quint16(0), quint8(name.size()), wide_text) + utf16(name);
}

// Lays out the sheets first, since the globals in front of them tell their offsets and count their texts.
class Assembly {
public:
    explicit Assembly(const Draft &draft)
        : draft(draft), file(draft.file), active_tab(draft.place),
          insertion(file.globals, draft.place, draft.added.size()) {
        std::size_t tab = 0;
        for (const Record &record : file.globals) {
            if (record.id != Id::bound_sheet) continue;
            if (tab == draft.place)
                for (const auto &[name, sheet] : draft.added) add_sheet(tab_entry(name), sheet);
            add_template_sheet(record.whole_body(), tab++);
        }
    }

    Bytes stream() const { return globals(globals(0).size()) + sheets; }

private:
    void add_template_sheet(Bytes entry, std::size_t tab) {
        if (tab == file.first_worksheet && draft.first_worksheet) return add_sheet(entry, *draft.first_worksheet);
        add_records(entry, file.sheet(tab));
    }

    void add_sheet(const Bytes &entry, const Sheet &sheet) { add_records(entry, read_substream(sheet.substream())); }

    void add_records(const Bytes &entry, const Records &records) {
        const bool is_active = tabs.size() == active_tab;
        tabs.push_back({entry, sheets.size()});
        for (const Record &record : records) {
            text_cells += record.id == Id::label_sst;
            if (record.id == Id::window2)
                append_record(sheets, record.id, sheet_view(record.whole_body(), is_active));
            else if (!is_lookup_aid(record.id))
                sheets += record.raw;
        }
    }

    Bytes globals(std::size_t own_size) const {
        Bytes stream;
        std::set<Id> seen;
        for (const Record &record : file.globals) {
            const bool is_first = seen.insert(record.id).second;
            switch (record.id) {
            case Id::xf:
                if (is_first) draft.styles.write(stream);
                break;
            case Id::bound_sheet:
                if (is_first) write_tabs(stream, own_size);
                break;
            case Id::sst:
                if (is_first) draft.strings.write(stream, text_cells);
                break;
            case Id::eof:
                if (!seen.contains(Id::sst)) draft.strings.write(stream, text_cells);
                [[fallthrough]];
            default: copy_global(stream, record);
            }
        }
        return stream;
    }

    void copy_global(Bytes &stream, const Record &record) const {
        // Without the mark of the version that last calculated them, Excel calculates the formulas anew on opening.
        if (is_lookup_aid(record.id) || (record.id == Id::recalc_id && draft.first_worksheet)) return;
        if (record.id == Id::window1)
            return append_record(stream, record.id, book_view(record.whole_body(), active_tab));
        if (record.id == Id::xf_crc)
            return append_record(stream, record.id, draft.styles.updated_checksum(record.whole_body()));
        insertion.copy(stream, record);
    }

    void write_tabs(Bytes &stream, std::size_t globals_size) const {
        for (auto [entry, offset] : tabs) {
            set_field<quint32>(entry, 0, globals_size + offset);
            append_record(stream, Id::bound_sheet, entry);
        }
    }

    const Draft &draft;
    const XlsFile &file;
    const std::size_t active_tab;
    const Insertion insertion;
    std::vector<std::pair<Bytes, std::size_t>> tabs; // each entry, and its sheet's offset in `sheets`
    Bytes sheets;
    quint32 text_cells = 0;
};

} // namespace

Bytes assemble(const Draft &draft) {
    return Assembly(draft).stream();
}

} // namespace workbook
