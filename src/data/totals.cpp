#include "data/totals.h"

#include "data/variables.h"

void fill_totals(Grid &students, const Batch &batch) {
    for (const int row : students.rows()) {
        double total = 0;
        for (const QString &subject : batch.subjects) total += students.at(row, subject).number().value_or(0);
        students.set(row, "总分", total);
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
