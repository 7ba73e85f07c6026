#pragma once

// Values that no two rows may hold at once, such as a student number or a seat, each written as one text.

#include <QStringList>

#include <optional>
#include <vector>

struct RowClaims {
    QStringList claims; // in the order in which a clash is to be reported
    // Listed or written by the save. Rows that are not are never compared with each other: their clashes are old ones
    // that nobody sees or touches.
    bool is_checked;
};

struct SharedClaim {
    int first_row;
    int second_row; // a later one
    QString claim;
};

// For each row, the first later row that holds one of its claims too.
std::vector<std::optional<SharedClaim>> later_holders(const std::vector<RowClaims> &rows);
// The clash with the earliest first row and, among those, the earliest second row.
std::optional<SharedClaim> first_shared_claim(const std::vector<RowClaims> &rows);
