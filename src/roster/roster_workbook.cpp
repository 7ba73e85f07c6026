/*
 * Turns the rows of a workbook sheet into student records and supplies the headings for a
 * template. One table, sheet_columns, followed by the batch's subjects, drives the headings, the
 * reading and the list of columns read, so the three agree on positions. read_students goes down
 * the sheet until the first cell of a row ends the list, and hands back that row's number along
 * with the records.
 */
#include "roster/roster_workbook.h"

#include "data/schema.h"
#include "data/totals.h"
#include "data/vocabulary.h"
#include "excel/list_import.h"

namespace {

struct SheetColumn {
    QString field;
    // Falls back on the field's name, so 民族 is its own heading, while 学号 is headed 学号*.
    QString heading = field;
};

// The subjects follow.
const SheetColumn sheet_columns[] = {
    {"学号", "学号*"}, {"姓名", "姓名*"}, {"性别", "性别*"},  {"出生年月", "出生年月(格式:yyyy/mm/dd 年/月/日)"},
    {"家庭地址"},      {"监护人"},        {"监护人联系方式"}, {"民族"},
    {"政治面貌"},      {"籍贯"},          {"是否走读"},       {"来源学校"},
    {"班级"},          {"总分"},
};

// Where a column of the sheet goes in a student's record.
struct Target {
    qsizetype position;
    QString field;
    ColumnType type = student_column_type(field);
};

// From column 1 on; none for the total, which the scores make whatever the sheet says.
std::vector<std::optional<Target>> targets_of_columns(const QStringList &fields, const Batch &batch) {
    std::vector<std::optional<Target>> targets;
    for (const SheetColumn &column : sheet_columns) {
        // The empty entry holds the total's place: it is sheet column 14, so the first subject is
        // read from column 15. The other fields must occur in fixed_student_columns(), since
        // indexOf would otherwise give -1, which read_students would use as an index.
        if (column.field == u"总分")
            targets.emplace_back();
        else
            targets.push_back(Target{fields.indexOf(column.field), column.field});
    }
    for (qsizetype subject = 0; subject < batch.subjects.size(); ++subject)
        targets.push_back(Target{fields.size() + subject, batch.subjects[subject]});
    return targets;
}

// An empty cell, an empty text or "null". A formula without a result is a cell that cannot be read, and ends nothing.
bool ends_list(const workbook::Cell &first) {
    const QString text = first.value.text();
    return first.kind == workbook::Kind::empty ||
           (first.kind == workbook::Kind::text && (text.isEmpty() || text == u"null"));
}

} // namespace

QStringList roster_headings(const Batch &batch) {
    QStringList headings;
    for (const SheetColumn &column : sheet_columns) headings += column.heading;
    return headings + batch.subjects;
}

RosterRows read_students(const workbook::Cells &cells, const Batch &batch, excel::UnreadableCells &unreadable) {
    const QStringList fields = fixed_student_columns();
    const qsizetype batch_name = fields.indexOf("对象名"), ethnic_group = fields.indexOf("民族"),
                    total = fields.indexOf("总分");
    const std::vector<std::optional<Target>> targets = targets_of_columns(fields, batch);

    std::vector<Record> students;
    int row = excel::first_list_row;
    for (; !ends_list(cells.at(row, 1)); ++row) {
        Record student(fields.size() + batch.subjects.size());
        for (int column = 1; const std::optional<Target> &target : targets) {
            const workbook::Cell &cell = cells.at(row, column++);
            if (target) student[target->position] = unreadable.read(cell, target->type, row, target->field);
        }
        // Has to come before the total, which is summed from these values; a blank score adds 0.
        for (qsizetype score = fields.size(); score < student.size(); ++score)
            student[score] = student[score].number().value_or(0);
        student[total] = total_of(student.sliced(fields.size()));
        student[batch_name] = batch.name;
        // An empty group would be refused when the roster is saved.
        if (student[ethnic_group].is_empty()) student[ethnic_group] = no_ethnic_group;
        students.push_back(std::move(student));
    }
    return {std::move(students), row};
}

excel::ReadColumns roster_columns(const Batch &batch) {
    std::vector<bool> is_read;
    for (const std::optional<Target> &target : targets_of_columns(fixed_student_columns(), batch))
        is_read.push_back(target.has_value());
    // Columns count from 1, is_read from 0. With three subjects there are 17 entries: column 14 is
    // false, 15 to 17 are true, and 18 fails the size test before the lookup.
    return [is_read](int column) { return column <= int(is_read.size()) && is_read[column - 1]; };
}
