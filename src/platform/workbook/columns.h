#pragma once

#include "platform/workbook/records.h"

#include <map>

namespace workbook {

inline constexpr int max_columns = 256;

// The widths and styles of a sheet's columns.
class Columns {
public:
    Columns(const Records &sheet, quint16 plain_style);

    quint16 style(int column) const;
    // Widens the column if it is too narrow for that many digits.
    void make_room(int column, qsizetype digits);
    void write(Bytes &stream) const;

private:
    struct Column {
        quint16 width; // in 256ths of a digit
        quint16 style;
        quint16 flags;
        friend bool operator==(const Column &, const Column &) = default;
    };

    void read(ByteView col_info);
    Column at(int column) const;

    Column standard;
    std::map<int, Column> special;
};

} // namespace workbook
