/*
 * Turns typed text into numbers and dates and formats them again. The three parse functions first
 * pass their text through plain_digits, so trimming and full-width input are handled in one place,
 * and they return an empty optional for text that they cannot take. exact_whole feeds the output
 * of number_text back to parse_whole, so the form that number_text gives a whole number has to
 * stay readable there.
 */
#include "platform/value/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString plain_digits(const QString &text) {
    constexpr char16_t first_wide = u'！', last_wide = u'～';
    QString result = text.trimmed();
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t unit = result.at(i).unicode();
        // The full-width forms stand in the same order as ASCII '!' to '~', so one constant shift
        // maps them: '５' becomes '5'.
        if (unit >= first_wide && unit <= last_wide) result[i] = QChar(unit - first_wide + u'!');
    }
    return result;
}

std::optional<qint64> parse_whole(const QString &text) {
    const QString digits = plain_digits(text);
    const qsizetype point = digits.indexOf(u'.');
    // Whatever follows the point must be all zeros: "12.0" has one zero in one place and passes,
    // "12.5" has none and fails. Without a point, left(-1) below yields the whole string.
    if (point >= 0 && digits.sliced(point).count(u'0') != digits.size() - point - 1) return {};
    bool ok = false;
    const qint64 whole = digits.left(point).toLongLong(&ok);
    return ok ? std::optional(whole) : std::nullopt;
}

std::optional<double> parse_number(const QString &text) {
    bool ok = false;
    const double number = plain_digits(text).toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<QDate> parse_date(const QString &text) {
    // The (?| group restarts its numbering, so both alternatives fill captures 1 to 3.
    static const QRegularExpression pattern(
        R"(^(?|(\d{4})[-/.年](\d\d?)[-/.月](\d\d?)日?|(\d{4})(\d\d)(\d\d))(?:[ T]\d\d?:[\d:.]+)?$)");
    const auto match = pattern.match(plain_digits(text));
    // Without a match the captures are empty and read as 0, which makes an invalid date, as does a
    // 30 February.
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<qint64> exact_whole(double number) {
    // A NaN differs even from itself and so fails the first test; an infinity fails the second.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return {};
    // Beyond 53 bits the digits that were written are meant, not the nearest binary number.
    return std::abs(number) > 0x1p53 ? parse_whole(number_text(number)) : static_cast<qint64>(number);
}

double round_to(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = number * scale;
    if (std::abs(scaled) > 1e15) return number;
    // The nudge lifts 1.005, which binary holds as 1.00499..., over the half that it stands for.
    return std::round(scaled * (1 + 1e-15)) / scale;
}

QString number_text(double number) {
    if (number != std::trunc(number)) return QString::number(number, 'g', 15);
    return QString::number(number + 0.0, 'f', QLocale::FloatingPointShortest); // adding zero turns -0 into 0
}

QString date_text(QDate date) {
    return QString::asprintf("%04d/%02d/%02d", date.year(), date.month(), date.day());
}

QString trim_blanks(const QString &text) {
    QStringView rest(text);
    while (rest.startsWith(u' ')) rest = rest.sliced(1);
    while (rest.endsWith(u' ')) rest.chop(1);
    return rest.toString();
}

qsizetype character_count(const QString &text) {
    return std::ranges::count_if(text, [](QChar unit) { return !unit.isLowSurrogate(); });
}
