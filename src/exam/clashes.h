#pragma once

#include "exam/examinee.h"

namespace exam {

// Two rows that share an examination number, a seat or a student number.
struct Clash {
    int first_row;
    int second_row;
    QString notice;
};

// The clash with the earliest first row and, among those, the earliest second row.
std::optional<Clash> first_clash(const Examinees &examinees);

} // namespace exam
