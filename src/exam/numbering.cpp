/*
 * Turns the typed parts into a pattern, judges it against the head count and column length, then
 * deals out shuffled numbers. The judging must come first, since drawing takes the serial's width
 * unchecked.
 */
#include "exam/numbering.h"

#include "platform/value/text.h"

#include <algorithm>

namespace exam {
namespace {

constexpr int most_numbers = 10'000;

} // namespace

NumberPattern typed_pattern(const QString &prefix, const QString &suffix, const QString &digits) {
    constexpr double beyond_any_column = 1e6;
    NumberPattern pattern{trim_blanks(prefix), trim_blanks(suffix)};
    // Clamping keeps the cast to int defined for huge input; a fraction is cut off, so 3.7 gives
    // 3.
    if (const auto number = parse_number(digits))
        pattern.ws = static_cast<int>(std::clamp(*number, -beyond_any_column, beyond_any_column));
    return pattern;
}

std::optional<QString> numbering_objection(const NumberPattern &pattern, int count, int longest) {
    if (count == 0) return "数据窗口中没有数据，不能生成考号！";
    if (!pattern.ws) return "考号中段位数不空且只能输入数字！";
    if (*pattern.ws == 0) return "请输入考号中段位数";
    // 120 examinees need at least 3 digits; negative widths fail here too.
    if (*pattern.ws < QString::number(count).size()) return "考号中段位数小于总人数位数，不能生成考号！";
    if (count > most_numbers) return QString("总人数超过%1人，不能生成考号！").arg(most_numbers);
    if (character_count(pattern.qz + pattern.hz) + *pattern.ws > longest)
        return QString("考号总长度超过%1位，不能生成考号！").arg(longest);
    return {};
}

QStringList draw_numbers(const NumberPattern &pattern, int count, const Draw &draw) {
    QStringList numbers;
    for (int serial = 1; serial <= count; ++serial) {
        numbers += pattern.qz + QString::number(serial).rightJustified(pattern.ws.value(), u'0') + pattern.hz;
        // Swaps the newest number into a drawn place, so each draw must lie between 1 and serial.
        numbers.swapItemsAt(serial - 1, draw(serial) - 1);
    }
    return numbers;
}

} // namespace exam
