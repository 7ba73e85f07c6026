#include "platform/workbook/dates.h"

#include <QRegularExpression>

#include <cmath>
#include <set>

namespace workbook {
namespace {

const QDate last_date(9999, 12, 31);

QDate day_zero(DateSystem system) {
    return system == DateSystem::from_1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
}

// Excel counts a 29 February 1900 and other programs do not, so they agree only from March on.
QDate first_sure_date(DateSystem system) {
    return system == DateSystem::from_1904 ? day_zero(system) : QDate(1900, 3, 1);
}

std::optional<QDate> date_of(double number, DateSystem system) {
    constexpr double half_second = 0.5 / 86400; // a computed midnight can fall just short
    constexpr double false_leap_day = 60;
    const double day = std::floor(number + half_second);
    if (day < 0 || day > day_zero(system).daysTo(last_date)) return {};
    const QDate date = day_zero(system).addDays(static_cast<qint64>(day));
    if (date >= first_sure_date(system)) return date;
    if (day == 0 || day == false_leap_day) return {};
    return date.addDays(1);
}

// From 27 on as a Chinese Excel has them; those left out between are times of day.
std::set<int> built_in_date_formats() {
    return {14, 15, 16, 17, 22, 27, 28, 29, 30, 31, 36, 50, 51, 52, 53, 54, 57, 58};
}

bool is_date_code(const QString &code) {
    constexpr qsizetype longest_code = 255;
    static const QRegularExpression decoration(R"("[^"]*"|[\\_*].|\[(?![hs]+\])[^\]]*\]|(?<=s)\.0+)");
    static const QRegularExpression digits("[0#?]"), day_or_year("[dy]|aaa"), hour_or_second("[hs]");
    const QString signs = code.left(longest_code).toLower().remove(decoration).section(u';', 0, 0);
    if (signs.contains(digits)) return false;
    return signs.contains(day_or_year) || (signs.contains(u'm') && !signs.contains(hour_or_second));
}

} // namespace

std::optional<double> day_number(QDate date, DateSystem system) {
    if (date < first_sure_date(system) || date > last_date) return {};
    return day_zero(system).daysTo(date);
}

DateStyles::DateStyles(DateSystem system, const FormatCodes &codes, const std::vector<int> &format_of_style)
    : date_system(system) {
    std::set<int> date_formats = built_in_date_formats();
    for (const auto &[format, code] : codes) {
        date_formats.erase(format);
        if (is_date_code(code)) date_formats.insert(format);
    }
    for (const int format : format_of_style) is_date.push_back(date_formats.contains(format));
}

Cell DateStyles::cell(double number, std::size_t style) const {
    if (!std::isfinite(number)) return {Kind::error, "#NUM!"};
    if (const auto date = shows_date(style) ? date_of(number, date_system) : std::nullopt) return {Kind::date, *date};
    return {Kind::number, number};
}

} // namespace workbook
