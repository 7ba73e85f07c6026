#pragma once

// A workbook has no dates, only day numbers in cells whose number format shows a date.

#include "platform/workbook/cells.h"

#include <vector>

namespace workbook {

enum class DateSystem { from_1900, from_1904 };

// Nothing for a date that the system cannot hold.
std::optional<double> day_number(QDate date, DateSystem system);

// The codes that a workbook gives its number formats, such as yyyy"年"m"月", by id. Built-in formats need none.
using FormatCodes = std::map<int, QString>;

// Which of a workbook's cell styles show a date.
class DateStyles {
public:
    DateStyles() = default;
    DateStyles(DateSystem system, const FormatCodes &codes, const std::vector<int> &format_of_style);

    DateSystem system() const { return date_system; }
    bool shows_date(std::size_t style) const { return style < is_date.size() && is_date[style]; }
    // A date, without its time of day, if the style shows one and the number is a day; otherwise the number.
    Cell cell(double number, std::size_t style) const;

private:
    DateSystem date_system = DateSystem::from_1900;
    std::vector<bool> is_date;
};

} // namespace workbook
