#include "roster/roster_workbook.h"

#include "data/schema.h"
#include "data/vocabulary.h"
#include "excel/list_import.h"

namespace {

struct SheetColumn {
    QString field;
    QString heading = field;
};

// The subjects follow.
const SheetColumn sheet_columns[] = {
    {"学号", "学号*"}, {"姓名", "姓名*"}, {"性别", "性别*"},  {"出生年月", "出生年月(格式:yyyy/mm/dd 年/月/日)"},
    {"家庭地址"},      {"监护人"},        {"监护人联系方式"}, {"民族"},
    {"政治面貌"},      {"籍贯"},          {"是否走读"},       {"来源学校"},
    {"班级"},          {"总分"},
};

bool ends_list(const Value &first_cell) {
    return first_cell.is_empty() || first_cell.text() == u"null";
}

} // namespace

QStringList roster_headings(const Batch &batch) {
    QStringList headings;
    for (const SheetColumn &column : sheet_columns) headings += column.heading;
    return headings + batch.subjects;
}

std::vector<Record> read_students(const workbook::Cells &cells, const Batch &batch) {
    const QStringList fields = fixed_student_columns();
    const qsizetype batch_name = fields.indexOf("对象名"), ethnic_group = fields.indexOf("民族"),
                    total = fields.indexOf("总分");
    std::vector<qsizetype> targets;
    for (const SheetColumn &column : sheet_columns) targets.push_back(fields.indexOf(column.field));

    std::vector<Record> students;
    for (int row = excel::first_list_row; !ends_list(cells.at(row, 1).value); ++row) {
        Record student(fields.size() + batch.subjects.size());
        int column = 1;
        for (const qsizetype target : targets) student[target] = cells.at(row, column++).value;
        double sum = 0;
        for (qsizetype target = fields.size(); target < student.size(); ++target) {
            const double score = cells.at(row, column++).value.number().value_or(0);
            student[target] = score;
            sum += score;
        }
        student[total] = sum; // whatever the workbook says
        student[batch_name] = batch.name;
        if (student[ethnic_group].is_empty()) student[ethnic_group] = no_ethnic_group;
        students.push_back(std::move(student));
    }
    return students;
}
