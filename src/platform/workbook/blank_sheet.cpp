/*
 * Builds the byte stream of an empty worksheet by letting one helper after the other append its
 * records, from bof to eof. The order of the calls is the order of the records in the stream. Two
 * parts depend on the given workbook: the calculation settings are copied from its first
 * worksheet, and the view record is repeated for each window1 record among its globals. The rest
 * is constant.
 */
#include "platform/workbook/blank_sheet.h"

#include <algorithm>

namespace workbook {
namespace {

void append_start(Bytes &stream) {
    constexpr quint16 worksheet = 0x0010, build = 0x0DBB, year = 1996;
    constexpr quint32 history = 0x00000001, versions = 0x00000006;
    append_record(stream, Id::bof, pack(biff8, worksheet, build, year, history, versions));
}

// Every sheet repeats the workbook's calculation settings, and the first is believed.
void append_calculation(Bytes &stream, const Records &model) {
    // Copied byte for byte in the order of this list, whatever their order in the model. A kind
    // that the model lacks is left out.
    for (const Id id :
         {Id::calc_mode, Id::calc_count, Id::calc_ref_mode, Id::calc_iter, Id::calc_delta, Id::calc_save_recalc})
        if (const auto record = std::ranges::find(model, id, &Record::id); record != model.end()) stream += record->raw;
}

void append_layout(Bytes &stream) {
    constexpr quint16 no = 0, yes = 1, row_height = 255, usual_options = 0x04C1;
    append_record(stream, Id::print_row_col, pack(no));
    append_record(stream, Id::print_grid, pack(no));
    append_record(stream, Id::grid_set, pack(yes));
    append_record(stream, Id::guts, Bytes(8, '\0'));
    append_record(stream, Id::default_row_height, pack(no, row_height));
    append_record(stream, Id::ws_bool, pack(usual_options));
}

void append_page(Bytes &stream) {
    constexpr quint16 no = 0, one = 1, a4 = 9, scale = 100, portrait = 0x0002, dpi = 600;
    constexpr double margin = 0.5;
    append_record(stream, Id::header);
    append_record(stream, Id::footer);
    append_record(stream, Id::h_center, pack(no));
    append_record(stream, Id::v_center, pack(no));
    // pack makes each field as wide as its type: nine 16-bit fields and two 8-byte doubles, 34
    // bytes in all. Giving a constant another type would shift the fields behind it.
    append_record(stream, Id::setup, pack(a4, scale, one, one, one, portrait, dpi, dpi, margin, margin, one));
}

void append_view(Bytes &stream) {
    constexpr quint16 usual_options = 0x00B6, top = 0, left = 0, automatic_grid_colour = 64;
    append_record(stream, Id::window2, pack(usual_options, top, left, automatic_grid_colour) + Bytes(10, '\0'));
}

} // namespace

Bytes blank_sheet(const XlsFile &file) {
    constexpr quint16 column_digits = 8;
    constexpr std::ptrdiff_t max_windows = 255;
    const auto windows = std::ranges::count(file.globals, Id::window1, &Record::id);
    // Checked before anything is built, so a workbook without a window record, or with more than
    // 255, yields no stream.
    require(windows >= 1 && windows <= max_windows);

    Bytes stream;
    append_start(stream);
    append_calculation(stream, file.sheet(file.first_worksheet));
    append_layout(stream);
    append_page(stream);
    append_record(stream, Id::def_col_width, pack(column_digits));
    // The end row and end column are exclusive, so zeros throughout describe a sheet without used
    // cells.
    append_record(stream, Id::dimensions, Bytes(14, '\0'));
    for (int window = 0; window < windows; ++window) append_view(stream);
    append_record(stream, Id::eof);
    return stream;
}

} // namespace workbook
