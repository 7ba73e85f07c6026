#pragma once

#include "platform/workbook/xls_file.h"

namespace workbook {

// The cell styles (XF records) of a template, and the variants of them that dates and long numbers need.
class Styles {
public:
    explicit Styles(const XlsFile &file);

    DateSystem date_system() const { return dates.system(); }
    // The style of a cell that nobody has formatted.
    quint16 plain() const { return plain_style; }
    // `style` if a cell can have it, otherwise the plain one.
    quint16 usable(quint16 style) const;
    // Each gives `style` if that shows such a value properly, otherwise its like with a number format that does.
    quint16 for_date(quint16 style);
    quint16 for_number(quint16 style);
    quint16 for_long_number(quint16 style);

    // The number format that was added, if any, and all styles.
    void write(Bytes &stream) const;
    // The body of the template's XFCRC record, brought up to date: Excel drops the theme colours if it is not.
    Bytes updated_checksum(Bytes body) const;

private:
    bool is_cell_style(std::size_t style) const;
    bool shows_date(quint16 style) const;
    bool shows_exponent(quint16 style) const;
    quint16 format_of(quint16 style) const;
    quint16 variant(quint16 style, quint16 format);

    const DateStyles &dates;
    const FormatCodes &codes;
    std::vector<Bytes> styles;
    std::size_t template_count;
    quint16 plain_style = 15;  // after the fifteen built-in named styles
    quint16 date_format = 164; // after the built-in formats
    bool date_format_used = false;
    std::map<std::pair<quint16, quint16>, quint16> variants; // by style and format
};

} // namespace workbook
