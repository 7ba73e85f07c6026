#pragma once

// Whether sending a list would store a clash, judged by the table as it would then be, not by the rows on show.

#include "platform/grid/grid.h"

namespace exam {

struct ListedClash {
    QString notice;
    std::vector<int> rows; // of the list; a stored partner that it does not show has none
};

// Among the examinees of the batch, and of any other batch that a row of the list names. A clash counts if a row that
// the list shows or the sending writes takes part in it.
std::optional<ListedClash> clash_on_sending(const Grid &list, const QString &batch);
// The same for a command that stores places that it has worked out itself: only the rows that it writes count.
std::optional<ListedClash> clash_on_writing(const Grid &list, const QString &batch);

} // namespace exam
