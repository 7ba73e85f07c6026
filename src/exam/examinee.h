#pragma once

#include "platform/value/value.h"

#include <optional>
#include <vector>

class Grid;

namespace exam {

// What the rules need to know of an examinee. Any of it may be missing.
struct Examinee {
    QString exam_number;
    std::optional<qint64> student_number;
    QString gender;
    std::optional<qint64> room;
    std::optional<qint64> seat;
    std::optional<qint64> school_class;
    std::optional<double> score;
};

using Examinees = std::vector<Examinee>;

// One for each row, in the grid's order.
Examinees examinees_in(const Grid &list);
// The one in a row that has the list's columns.
Examinee examinee_in(const Grid &list, const Record &values);

} // namespace exam
