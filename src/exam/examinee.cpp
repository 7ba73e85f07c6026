/*
 * Turns grid rows into the records that the seating and clash rules work on.
 */
#include "exam/examinee.h"

#include "platform/grid/grid.h"

namespace exam {

// ArrangementPanel::deal indexes the result by row number, so no row may be skipped.
Examinees examinees_in(const Grid &list) {
    Examinees examinees;
    for (const int row : list.rows()) examinees.push_back(examinee_in(list, list.record(row)));
    return examinees;
}

// The values need not belong to a row on show, as in clash_in_batch.
Examinee examinee_in(const Grid &list, const Record &values) {
    const auto at = [&](const char *column) { return values.at(list.position(column)); };
    return {.exam_number = at("考号").text(),
            .student_number = at("学号").whole(),
            .gender = at("性别").text(),
            .room = at("考场号").whole(),
            .seat = at("座号").whole(),
            .school_class = at("班级").whole(),
            .score = at("成绩").number()};
}

} // namespace exam
