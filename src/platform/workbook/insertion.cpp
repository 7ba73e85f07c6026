#include "platform/workbook/insertion.h"

namespace workbook {
namespace {

bool is_self_link(ByteView sup_book) {
    return field<quint16>(sup_book, 2) == 0x0401;
}

} // namespace

Insertion::Insertion(const Records &globals, std::size_t place, std::size_t count) : place(place), count(count) {
    for (const Record &record : globals)
        if (record.id == Id::sup_book) is_own_book.push_back(is_self_link(record.body()));
}

void Insertion::copy(Bytes &stream, const Record &record) const {
    switch (record.id) {
    case Id::tab_ids:
        // A workbook with more sheets than the record can hold goes without it.
        if (const Bytes ids = sheet_ids(record.whole_body()); ids.size() <= max_body_size)
            append_record(stream, record.id, ids);
        break;
    case Id::extern_sheet: append_record(stream, record.id, sheet_references(record.whole_body())); break;
    case Id::sup_book: stream += linked_book(record); break;
    case Id::name: stream += defined_name(record); break;
    default: stream += record.raw;
    }
}

Bytes Insertion::sheet_ids(Bytes body) const {
    quint16 highest = 0;
    for (std::size_t at = 0; at < body.size(); at += 2) highest = std::max(highest, field<quint16>(body, at));
    Bytes added;
    for (std::size_t i = 0; i < count; ++i) added += pack(++highest);
    return body.insert(std::min(2 * place, body.size()), added);
}

// Each entry is a workbook, a first and a last sheet. The highest numbers stand for "deleted" and "none".
Bytes Insertion::sheet_references(Bytes body) const {
    constexpr std::size_t entry_size = 6, first_special = 0xFFFE;
    for (std::size_t entry = 2; entry + entry_size <= body.size(); entry += entry_size) {
        const std::size_t book = field<quint16>(body, entry);
        if (book >= is_own_book.size() || !is_own_book[book]) continue;
        for (const std::size_t at : {entry + 2, entry + 4})
            if (const std::size_t tab = field<quint16>(body, at); tab >= place && tab < first_special)
                set_field<quint16>(body, at, tab + count);
    }
    return body;
}

Bytes Insertion::linked_book(const Record &record) const {
    constexpr std::size_t sheet_count_at = header_size;
    Bytes raw(record.raw);
    if (is_self_link(record.body()))
        set_field<quint16>(raw, sheet_count_at, field<quint16>(raw, sheet_count_at) + count);
    return raw;
}

// A name that belongs to one sheet, a print area for one, counts the sheets from 1.
Bytes Insertion::defined_name(const Record &record) const {
    constexpr std::size_t sheet_at = 8;
    Bytes raw(record.raw);
    if (const std::size_t sheet = field<quint16>(record.body(), sheet_at); sheet > place)
        set_field<quint16>(raw, header_size + sheet_at, sheet + count);
    return raw;
}

} // namespace workbook
