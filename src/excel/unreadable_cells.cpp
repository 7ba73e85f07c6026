/*
 * Converts sheet cells to column values and keeps count of the filled ones that do not fit, for
 * summary to report. The count is never reset, so each import needs its own object.
 */
#include "excel/unreadable_cells.h"

namespace excel {

Value UnreadableCells::read(const workbook::Cell &cell, const ColumnType &type, int row, const QString &heading) {
    if (cell.kind != workbook::Kind::uncalculated)
        if (auto held = type.convert(cell.value)) return *std::move(held);
    // Blank text that makes no number or date ends here, uncounted.
    if (cell.is_blank()) return {};
    if (count++ == 0) {
        first_row = row;
        first_heading = heading;
    }
    return {};
}

QString UnreadableCells::summary() const {
    if (count == 0) return {};
    return QString("有%1个单元格无法识别，已按空白单元格导入；%2在第%3行“%4”列。")
        .arg(QString::number(count), count == 1 ? "它" : "第一个", QString::number(first_row), first_heading);
}

} // namespace excel
