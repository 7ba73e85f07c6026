#include "data/student_grid.h"

#include "data/schema.h"
#include "data/variables.h"
#include "platform/ui/boxes.h"
#include "platform/value/text.h"

namespace {

QString containing(const QString &typed) {
    return "%" + trim_blanks(typed) + "%";
}

// 0 for a text that is no number; the largest number, which no class has, for one that is too large to hold.
qint64 query_number(const QString &typed) {
    return parse_whole(typed).value_or(parse_number(typed) >= 0x1p63 ? std::numeric_limits<qint64>::max() : 0);
}

} // namespace

bool build_grid(Grid &grid, Definition definition, const BuildTitles &titles) {
    try {
        grid.create(std::move(definition));
        return true;
    } catch (const DatabaseError &error) {
        notify(titles.query, titles.query_text.isEmpty() ? error.text() : titles.query_text);
    } catch (const Error &error) {
        notify(titles.creation, error.text());
    }
    return false;
}

StudentFilter in_class(qint64 number) {
    return {"班级 = ?", {number}};
}

void set_student_query(const QString &number, const QString &name, const QString &in_class, qint64 any_class) {
    vorq.xh = query_number(number) == 0 ? "%" : containing(plain_digits(number));
    vorq.name = name.isEmpty() ? "%" : containing(name);
    vorq.querybj = in_class.isEmpty() ? any_class : query_number(in_class);
}

StudentFilter student_query() {
    const StudentFilter by_class = vorq.querybj > 0 ? in_class(vorq.querybj) : StudentFilter{"班级 IS NOT NULL"};
    return {"学号 LIKE ? AND 姓名 LIKE ? AND " + by_class.condition, Record{vorq.xh, vorq.name} + by_class.arguments};
}

bool build_student_list(Grid &grid, const Batch &batch, Definition definition, const StudentFilter &filter) {
    definition.table = "allnewinfo";
    definition.where = filter.condition.isEmpty() ? "对象名 = ?" : "对象名 = ? AND " + filter.condition;
    if (!build_grid(grid, std::move(definition))) return false;
    grid.retrieve(Record{batch.name} + filter.arguments);
    return true;
}

Definition student_definition(const Batch &batch, const QString &sort) {
    return {.columns = columns_named(fixed_student_columns() + batch.subjects),
            .key = {"主键", "对象名"},
            .sort = sort,
            .editable = true};
}

int first_subject_column() {
    return static_cast<int>(fixed_student_columns().size()) + 1;
}

bool build_student_grid(Grid &grid, const Batch &batch, const StudentFilter &filter, const QString &sort) {
    return build_student_list(grid, batch, student_definition(batch, sort), filter);
}
