#include "distribution/stored_students.h"

#include "data/variables.h"

namespace {

enum { key_column, class_column, gender_column, total_column, first_score_column };

Definition scores_of(const Batch &batch) {
    return {.table = "allnewinfo",
            .columns = columns_named(QStringList{"主键", "班级", "性别", "总分"} + batch.subjects),
            .where = "对象名 = ?",
            .key = {"主键"}};
}

} // namespace

StoredStudents::StoredStudents(const Batch &batch) : rows(sqlca, scores_of(batch)) {
    rows.retrieve({batch.name});
    for (const int row : rows.rows()) {
        const Record &values = rows.record(row);
        Student student{values[class_column].whole(), values[gender_column].text(), values[total_column].number()};
        student.scores.reserve(batch.subjects.size());
        for (qsizetype i = first_score_column; i < values.size(); ++i) student.scores.push_back(values[i].number());
        students.push_back(std::move(student));
    }
}

void StoredStudents::send_classes() {
    for (const int row : rows.rows()) rows.set(row, class_column, students[row].class_number);
    rows.update();
}
