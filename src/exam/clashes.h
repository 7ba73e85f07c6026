#pragma once

#include "exam/examinee.h"

namespace exam {

// An examinee as the table would hold them once a save was sent.
struct Prospect {
    Examinee examinee;
    bool
        is_checked; // listed or written by the save; a clash between two that are not is an old one, and blocks nothing
};

// Two rows that share an examination number, a seat or a student number.
struct Clash {
    int first_row;
    int second_row;
    QString notice;
};

// The clash with the earliest first row and, among those, the earliest second row.
std::optional<Clash> first_clash(const std::vector<Prospect> &examinees);

} // namespace exam
