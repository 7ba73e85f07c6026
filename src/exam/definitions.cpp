/*
 * Defines what the grids read, in what order, and by which key. The examinee lists start from
 * examinees(), which sets the table, columns, batch condition and key, and then vary the
 * condition, order, key or editing. Arguments fill the question marks in order, so the batch comes
 * first, before the gender, room or student number.
 */
#include "exam/definitions.h"

#include "exam/orders.h"

namespace exam {
namespace {

// The further condition is joined straight to the question mark, so it must begin with a space:
// d_examfilter gets 考试对象名 = ? AND 性别 = ?.
Definition examinees(const QString &further_condition, const QString &sort = {}) {
    Definition definition{.table = "exam",
                          .columns = columns_named(examinee_columns() << "考试对象名"),
                          .where = "考试对象名 = ?" + further_condition,
                          .key = {"考试对象名", "考号", "学号"},
                          .sort = sort,
                          .editable = true};
    definition.column("成绩").shown_decimals = 2;
    return definition;
}

} // namespace

QStringList examinee_columns() {
    return {"考号", "学号", "姓名", "性别", "考场号", "座号", "地（市）", "县（区）", "学校", "班级", "成绩"};
}

Definition d_exam() {
    Definition definition = examinees({}, "考号 D,学号 A,姓名 D,性别 D");
    definition.key += "姓名";
    definition.column("考场号").read_only = true;
    return definition;
}

Definition d_examzfpx() {
    return examinees({});
}

Definition d_examfilter() {
    Definition definition = examinees(" AND 性别 = ?");
    definition.key += "姓名";
    definition.editable = false;
    return definition;
}

Definition d_examdetalsquery() {
    return examinees({}, by_room.sort);
}

Definition d_examdetalsquery1() {
    return examinees(" AND 考场号 = ?", seat_order);
}

// With IS, a null argument finds the examinees without a student number; an equals sign would
// match none.
Definition d_examdetalsquery1res() {
    Definition definition = examinees(" AND 学号 IS ?", seat_order);
    definition.key.clear();
    return definition;
}

// Distinct gives a room once, however many sit in it. Examinees without a room add nothing, as a
// null does not satisfy <>.
Definition d_examchange() {
    return {.table = "exam",
            .columns = {{.name = "考场号", .width = 490}},
            .where = "考试对象名 = ? AND 考场号 <> ?",
            .distinct = true,
            .sort = "考场号 A",
            .editable = true};
}

Definition d_newksdx() {
    return {.table = "exam_dxm",
            .columns = {{.name = "exam_dxm", .heading = "考试对象名", .width = 905},
                        {.name = "exam_date", .heading = "Exam Date", .width = 905}},
            .distinct = true,
            .key = {"exam_dxm", "exam_date"},
            .sort = "exam_date D",
            .editable = true};
}

Definition d_examobject() {
    return {.table = "exam", .columns = {{"考试对象名"}}, .distinct = true};
}

} // namespace exam
