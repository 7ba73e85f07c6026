/*
 * Reads, converts and orders the one alternative that a Value holds. The conversions try the
 * alternatives in turn, leaving the parsing of texts and the formatting of fractional numbers and
 * dates to the text functions. Comparison goes by rank first and looks at the content only when
 * the ranks agree, so a text such as "12" sorts with the texts and does not equal the number 12.
 */
#include "platform/value/value.h"

#include "platform/value/text.h"

#include <algorithm>

namespace {

// UTF-16 puts surrogates, and with them every character beyond U+FFFF, below U+E000..U+FFFF.
int code_point_rank(QChar unit) {
    // Surrogates move above 0xFFFF: the unit 0xD83D ranks as 0x1D83D and so comes after U+FF01, as
    // its code point does.
    return unit.isSurrogate() ? unit.unicode() + 0x10000 : unit.unicode();
}

std::weak_ordering compare_texts(const QString &left, const QString &right) {
    return std::lexicographical_compare_three_way(
        left.begin(), left.end(), right.begin(), right.end(),
        [](QChar a, QChar b) { return code_point_rank(a) <=> code_point_rank(b); });
}

std::weak_ordering compare_numbers(const Value &left, const Value &right) {
    // A double cannot tell two 18-digit student numbers apart.
    if (const auto a = left.whole(), b = right.whole(); a && b) return *a <=> *b;
    // Both sides have rank 1 here, a qint64 or a double, so number() has a value to dereference.
    // weak_order gives even a NaN a place, which sorting needs.
    return std::weak_order(*left.number(), *right.number());
}

} // namespace

bool Value::is_empty() const {
    const auto *text = get_if<QString>();
    return text ? text->isEmpty() : is_null();
}

QString Value::text() const {
    if (const auto *text = get_if<QString>()) return *text;
    if (const auto *whole = get_if<qint64>()) return QString::number(*whole);
    if (const auto *number = get_if<double>()) return number_text(*number);
    if (const auto *date = get_if<QDate>()) return date_text(*date);
    return {};
}

std::optional<qint64> Value::whole() const {
    if (const auto *whole = get_if<qint64>()) return *whole;
    if (const auto *number = get_if<double>()) return exact_whole(*number);
    if (const auto *text = get_if<QString>()) return parse_whole(*text);
    return {};
}

std::optional<double> Value::number() const {
    if (const auto *number = get_if<double>()) return *number;
    if (const auto *whole = get_if<qint64>()) return static_cast<double>(*whole);
    if (const auto *text = get_if<QString>()) return parse_number(*text);
    return {};
}

std::optional<QDate> Value::date() const {
    if (const auto *date = get_if<QDate>()) return *date;
    if (const auto *text = get_if<QString>()) return parse_date(*text);
    return {};
}

int Value::rank() const {
    return is_null() ? 0 : get_if<QString>() ? 3 : get_if<QDate>() ? 2 : 1;
}

bool operator==(const Value &left, const Value &right) {
    // Different alternatives can still be equal: the qint64 12 and the double 12.0 share rank 1
    // and both give the whole number 12. Null and the empty text differ, with ranks 0 and 3,
    // although is_empty holds for both.
    return left.held.index() == right.held.index() ? left.held == right.held : std::is_eq(left <=> right);
}

std::weak_ordering operator<=>(const Value &left, const Value &right) {
    // Past this line both sides have the same rank and are not null, so the get_if calls on the
    // right side cannot yield nullptr.
    if (left.rank() != right.rank() || left.is_null()) return left.rank() <=> right.rank();
    if (const auto *text = left.get_if<QString>()) return compare_texts(*text, *right.get_if<QString>());
    if (const auto *date = left.get_if<QDate>()) return date->toJulianDay() <=> right.get_if<QDate>()->toJulianDay();
    return compare_numbers(left, right);
}
