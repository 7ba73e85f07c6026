#include "results/results_workbook.h"

#include "excel/template_copy.h"
#include "platform/ui/boxes.h"

namespace {

constexpr int heading_row = 2;

void write_head(workbook::Sheet &sheet, const QString &title, QStringList headings, const Grid &grid) {
    sheet.set(1, 1, title);
    for (const Column &column : grid.columns()) headings += column.name;
    excel::write_row(sheet, heading_row, headings);
}

void write_students(workbook::Sheet &sheet, const QString &title, const Grid &students, const auto &rows) {
    write_head(sheet, title, {"序号"}, students);
    for (int serial = 0; const int row : rows) {
        ++serial;
        excel::write_row(sheet, heading_row + serial, Record{serial} + students.record(row));
    }
}

enum class Numbers { as_numbers, as_text };

void write_statistics(workbook::Sheet &sheet, const QString &title, const Grid &statistics,
                      Numbers written = Numbers::as_numbers) {
    write_head(sheet, title, {}, statistics);
    for (const int row : statistics.rows()) {
        Record values = statistics.record(row);
        for (Value &value : values)
            if (written == Numbers::as_text && !value.is_null()) value = value.text();
        excel::write_row(sheet, heading_row + 1 + row, values);
    }
}

// They take their place among the sheets first and are filled last, from the one reading of all students.
class ClassSheets {
public:
    // Each sheet goes in front of the one before, so the last class comes first.
    ClassSheets(workbook::Book &book, const Record &classes) {
        for (const Value &number : classes | std::views::reverse)
            if (!number.is_null()) sheets[number] = &book.add_sheet(name(number));
    }

    void fill(const Grid &students) const {
        std::map<Value, std::vector<int>> members;
        for (const int row : students.rows()) members[students.at(row, "班级")].push_back(row);
        members.erase(Value());
        if (!std::ranges::equal(members | std::views::keys, sheets | std::views::keys))
            throw Error("班级在导出时被别处修改了，请重新导出。");
        for (const auto &[number, rows] : members) write_students(*sheets.at(number), name(number), students, rows);
    }

private:
    static QString name(const Value &number) { return number.text() + "班"; }

    std::map<Value, workbook::Sheet *> sheets;
};

bool fill(workbook::Book &book, Reports &reports) {
    // Registering a new ethnic group writes, and nothing can be written while the workbook's contents are read.
    if (!reports.register_ethnic_groups()) return false;
    const HeldBoxes held; // a step's failure is told once the reading has ended
    // All that the workbook shows, as one state of the database, which another copy of the program may be changing.
    const Reading reading(sqlca);
    const Grid &shown = reports.grid();
    if (!reports.show_ethnic_groups()) return false;
    const ClassSheets class_sheets(book, shown.values("班级"));
    write_statistics(book.add_sheet("民族统计"), "民族统计", shown, Numbers::as_text);
    if (!reports.show_political_statuses()) return false;
    write_statistics(book.add_sheet("政貌统计"), reports.batch() + "政貌统计", shown);
    if (!reports.show_balance()) return false;
    write_statistics(book.add_sheet("平衡统计"), reports.batch() + "统计结果", shown);
    if (!reports.show_students()) return false;
    write_students(book.add_sheet("学生列表"), "总信息list", shown, shown.rows());
    class_sheets.fill(shown);
    return true;
}

bool is_wanted(const QString &batch) {
    if (batch.isEmpty())
        notify("提示", "请选择需要导出excel的对象！");
    else if (!sqlca.finds_row("SELECT 1 FROM allnewinfo WHERE 对象名 = ? LIMIT 1", {batch}))
        notify("提示", "所选对象没数据！");
    else
        return ask("提示", "是否导出" + batch + "全部信息到excel？", Default::ok);
    return false;
}

} // namespace

void export_results(Reports &reports, Label &status) {
    const QString &batch = reports.batch();
    excel::copy_template({.file_name = batch + (vorq.dcflag == 1 ? "(总分高到低)" : "(学号小到大)"),
                          .checks = [&] { return is_wanted(batch); },
                          .fill = [&](workbook::Book &book) { return fill(book, reports); },
                          .completion = "文件导出完成!",
                          .status = &status});
}
