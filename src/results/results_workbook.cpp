#include "results/results_workbook.h"

#include "excel/template_copy.h"
#include "platform/ui/boxes.h"

namespace {

constexpr int heading_row = 2;

workbook::Sheet &add_sheet(workbook::Book &book, const QString &name, const QString &title, QStringList headings,
                           const Grid &grid) {
    workbook::Sheet &sheet = book.add_sheet(name);
    sheet.set(1, 1, title);
    for (const Column &column : grid.columns()) headings += column.name;
    excel::write_row(sheet, heading_row, headings);
    return sheet;
}

void add_student_sheet(workbook::Book &book, const QString &name, const QString &title, const Grid &students,
                       const auto &rows) {
    workbook::Sheet &sheet = add_sheet(book, name, title, {"序号"}, students);
    for (int serial = 0; const int row : rows) {
        ++serial;
        excel::write_row(sheet, heading_row + serial, Record{serial} + students.record(row));
    }
}

// Each sheet goes in front of the one before, so the last class comes first.
bool add_class_sheets(workbook::Book &book, const Grid *students) {
    if (!students) return false;
    std::map<Value, std::vector<int>, std::greater<>> classes;
    const int class_column = students->position("班级");
    for (const int row : students->rows())
        if (const Value &number = students->at(row, class_column); !number.is_null()) classes[number].push_back(row);
    for (const auto &[number, rows] : classes)
        add_student_sheet(book, number.text() + "班", number.text() + "班", *students, rows);
    return true;
}

enum class Numbers { as_numbers, as_text };

void add_statistics_sheet(workbook::Book &book, const QString &name, const QString &title, const Grid &statistics,
                          Numbers written = Numbers::as_numbers) {
    workbook::Sheet &sheet = add_sheet(book, name, title, {}, statistics);
    for (const int row : statistics.rows()) {
        Record values = statistics.record(row);
        for (Value &value : values)
            if (written == Numbers::as_text && !value.is_null()) value = value.text();
        excel::write_row(sheet, heading_row + 1 + row, values);
    }
}

bool fill(workbook::Book &book, Reports &reports) {
    const Grid &shown = reports.grid();
    if (!add_class_sheets(book, reports.read_students()) || !reports.show_ethnic_groups()) return false;
    add_statistics_sheet(book, "民族统计", "民族统计", shown, Numbers::as_text);
    if (!reports.show_political_statuses()) return false;
    add_statistics_sheet(book, "政貌统计", vorq.dxm + "政貌统计", shown);
    if (!reports.show_balance()) return false;
    add_statistics_sheet(book, "平衡统计", vorq.dxm + "统计结果", shown);
    if (!reports.show_students()) return false;
    add_student_sheet(book, "学生列表", "总信息list", shown, shown.rows());
    return true;
}

bool is_wanted() {
    if (vorq.dxm.isEmpty())
        notify("提示", "请选择需要导出excel的对象！");
    else if (sqlca.select_value("SELECT count(*) FROM allnewinfo WHERE 对象名 = ?", {vorq.dxm}) == 0)
        notify("提示", "所选对象没数据！");
    else
        return ask("提示", "是否导出" + vorq.dxm + "全部信息到excel？", Default::ok);
    return false;
}

} // namespace

void export_results(Reports &reports, Label &status) {
    excel::copy_template({.file_name = vorq.dxm + (vorq.dcflag == 1 ? "(总分高到低)" : "(学号小到大)"),
                          .checks = is_wanted,
                          .fill = [&](workbook::Book &book) { return fill(book, reports); },
                          .completion = "文件导出完成!",
                          .status = &status});
}
