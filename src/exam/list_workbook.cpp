#include "exam/list_workbook.h"

#include "data/variables.h"
#include "exam/definitions.h"
#include "exam/stamped_batch.h"
#include "excel/connection.h"
#include "excel/list_import.h"
#include "excel/template_copy.h"
#include "excel/unreadable_cells.h"
#include "platform/ui/boxes.h"

namespace exam {
namespace {

// The student number leads, because the first row without one ends the list.
QStringList workbook_columns() {
    QStringList columns = examinee_columns();
    columns.move(columns.indexOf("学号"), 0);
    return columns;
}

// Where the list ends: at the first row without a student number, or refused at one whose number is no whole number.
// The rows before it stay.
struct ListEnd {
    int row;
    bool is_refused;
};

ListEnd append_examinees(Grid &list, const workbook::Cells &cells, const QString &batch,
                         excel::UnreadableCells &unreadable) {
    const QStringList columns = workbook_columns();
    int line = excel::first_list_row;
    for (; cells.at(line, 1).kind != workbook::Kind::empty; ++line) {
        if (!cells.at(line, 1).value.whole()) return {line, true};
        const int row = list.append();
        for (int position = 1; const QString &column : columns) {
            const ColumnType &type = list.columns().at(list.position(column)).type;
            list.set(row, column, unreadable.read(cells.at(line, position++), type, line, column));
        }
        list.set(row, "考试对象名", batch);
    }
    return {line, false};
}

// Under the refusal: why a formula has no number, and the unreadable cells of the rows before, which stay.
QString refusal_notes(const workbook::Cell &student_number, int row, const excel::UnreadableCells &unreadable) {
    QStringList notes{unreadable.summary()};
    if (student_number.kind == workbook::Kind::uncalculated)
        notes.prepend(QString("第%1行的学号是还没有算出结果的公式。请先用 Excel 或 WPS 打开这个文件并保存，再导入。")
                          .arg(QString::number(row)));
    notes.removeAll(QString());
    return notes.join(u'\n');
}

} // namespace

void export_list_template() {
    excel::export_headings(vorq.ksdx + "考试模板表头", workbook_columns(), "模板导出完成!");
}

void import_list(Grid &list, const StampedBatch &batch) {
    vorq.ksdx = batch.name;
    if (batch.name.isEmpty()) return notify("提示", "考试对象为空不能导入");
    // A batch renamed or deleted since the list or the picker read it would take the rows out of every list.
    if (const auto gone = vanished(batch)) return notify("提示", "考试对象为空不能导入", *gone);
    if (!ask_with_warning("提示", "是否导入" + batch.name + "数据？") || !excel::connect()) return;
    const auto path = excel::choose_list();
    if (!path) return notify("提示", "文件选择失败！");
    const auto cells = excel::read_list(*path);
    if (!cells) return;
    excel::UnreadableCells unreadable;
    const ListEnd end = append_examinees(list, *cells, batch.name, unreadable);
    if (end.is_refused)
        return notify("提示", "学号中存在文本，不能导入!", refusal_notes(cells->at(end.row, 1), end.row, unreadable));
    const auto is_read = [columns = workbook_columns().size()](int column) { return column <= columns; };
    notify("提示", "数据导入成功!", excel::import_notes(*cells, end.row, is_read, unreadable));
}

} // namespace exam
