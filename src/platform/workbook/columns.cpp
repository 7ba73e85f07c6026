#include "platform/workbook/columns.h"

namespace workbook {
namespace {

constexpr int digit_width = 256;

} // namespace

Columns::Columns(const Records &sheet, quint16 plain_style) : standard{8 * digit_width, plain_style, 0} {
    for (const Record &record : sheet) {
        if (record.id == Id::def_col_width) standard.width = field<quint8>(record.body(), 0) * digit_width;
        if (record.id == Id::standard_width) standard.width = field<quint16>(record.body(), 0);
        if (record.id == Id::col_info) read(record.body());
    }
}

quint16 Columns::style(int column) const {
    return at(column).style;
}

void Columns::make_room(int column, qsizetype digits) {
    constexpr quint16 width_is_set = 0x0002;
    const Column now = at(column);
    if (now.width >= (digits + 1) * digit_width) return;
    // The margin also covers a bold font.
    special[column] = {quint16((digits + 2) * digit_width), now.style, quint16(now.flags | width_is_set)};
}

void Columns::write(Bytes &stream) const {
    for (auto next = special.begin(); next != special.end();) {
        const auto &[first, column] = *next;
        int last = first;
        while (++next != special.end() && next->first == last + 1 && next->second == column) ++last;
        append_record(
            stream, Id::col_info,
            pack(quint16(first - 1), quint16(last - 1), column.width, column.style, column.flags, quint16(0)));
    }
}

void Columns::read(ByteView col_info) {
    const int first = field<quint16>(col_info, 0) + 1, last = std::min(field<quint16>(col_info, 2) + 1, max_columns);
    for (int column = first; column <= last; ++column)
        special[column] = {field<quint16>(col_info, 4), field<quint16>(col_info, 6), field<quint16>(col_info, 8)};
}

Columns::Column Columns::at(int column) const {
    const auto found = special.find(column);
    return found == special.end() ? standard : found->second;
}

} // namespace workbook
