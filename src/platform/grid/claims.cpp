/*
 * Walks the rows from last to first and keeps, for each claim, the nearest later holders, so that
 * clashes are found without comparing every pair of rows.
 */
#include "platform/grid/claims.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int none = -1;

// The next later holder of one claim, and the next one that is checked.
struct Successors {
    int any = none;
    int checked = none;
};

} // namespace

std::vector<std::optional<SharedClaim>> later_holders(const std::vector<RowClaims> &rows) {
    std::vector<std::optional<SharedClaim>> found(rows.size());
    QHash<QString, Successors> successors;
    for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row) {
        for (const QString &claim : rows[row].claims) {
            Successors &next = successors[claim];
            // If rows 0 and 2 are checked, row 1 is not and all hold one claim, row 1 clashes with
            // 2 and row 0 with 1.
            const int sharer = rows[row].is_checked ? next.any : next.checked;
            if (sharer != none && (!found[row] || sharer < found[row]->second_row)) found[row] = {row, sharer, claim};
            next.any = row;
            if (rows[row].is_checked) next.checked = row;
        }
    }
    return found;
}

std::optional<SharedClaim> first_shared_claim(const std::vector<RowClaims> &rows) {
    for (const auto &clash : later_holders(rows))
        if (clash) return clash;
    return {};
}
