#include "data/totals.h"

#include "data/variables.h"

double total_of(const Record &scores) {
    double total = 0;
    for (const Value &score : scores) total += score.number().value_or(0);
    return total;
}

void fill_totals(Grid &students, const Batch &batch) {
    for (const int row : students.rows()) {
        Record scores;
        for (const QString &subject : batch.subjects) scores += students.at(row, subject);
        students.set(row, "总分", total_of(scores));
    }
}

void store_totals(const Batch &batch) {
    Grid students(sqlca, {.table = "allnewinfo",
                          .columns = columns_named(QStringList{"主键", "总分"} + batch.subjects),
                          .where = "对象名 = ?",
                          .key = {"主键"}});
    students.retrieve({batch.name});
    fill_totals(students, batch);
    students.update();
}
