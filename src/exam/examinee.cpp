#include "exam/examinee.h"

#include "platform/grid/grid.h"

namespace exam {

Examinees examinees_in(const Grid &list) {
    Examinees examinees;
    for (const int row : list.rows()) {
        examinees.push_back({.exam_number = list.text(row, "考号"),
                             .student_number = list.at(row, "学号").whole(),
                             .gender = list.text(row, "性别"),
                             .room = list.at(row, "考场号").whole(),
                             .seat = list.at(row, "座号").whole(),
                             .school_class = list.at(row, "班级").whole(),
                             .score = list.at(row, "成绩").number()});
    }
    return examinees;
}

} // namespace exam
