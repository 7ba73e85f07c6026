#pragma once

// The one place where text turns into numbers and dates, and back. The readers take the whole text or nothing, ignore
// white space around it and accept the full-width digits of a Chinese input method.

#include <QDate>
#include <QString>

#include <optional>

// Trimmed, and with full-width digits and signs replaced by their ASCII twins.
QString plain_digits(const QString &text);

// "12", "-3", "12.0"; nothing for "12.5" and beyond 64 bits.
std::optional<qint64> parse_whole(const QString &text);
// "85.5", "-.5", "1e3"; never an infinity or a NaN.
std::optional<double> parse_number(const QString &text);
// "2008/8/8", "2008-08-08", "2008.8.8", "2008年8月8日", "20080808"; a time of day after the date is dropped.
std::optional<QDate> parse_date(const QString &text);

// The number as a whole number, if it has no fraction and fits.
std::optional<qint64> exact_whole(double number);
// Rounds the decimal value, halves away from zero.
double round_to(double number, int decimals);

// Rounded to the 15 digits that a double is sure of, so a sum of scores never reads 85.0999.
QString number_text(double number);
QString date_text(QDate date);

// Without the ASCII blanks at both ends; other white space stays.
QString trim_blanks(const QString &text);
// Characters as people count them: a surrogate pair is one.
qsizetype character_count(const QString &text);
