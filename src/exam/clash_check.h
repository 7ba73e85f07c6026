#pragma once

// Whether sending a list would store a clash, judged by the table as it would then be, not by the rows on show.

#include "platform/grid/grid.h"

namespace exam {

struct ListedClash {
    QString notice;
    std::vector<int> rows; // of the list; a stored partner that it does not show has none
};

// Among the examinees of the batch, and of any other batch that a row of the list names.
std::optional<ListedClash> clash_on_sending(const Grid &list, const QString &batch);

} // namespace exam
