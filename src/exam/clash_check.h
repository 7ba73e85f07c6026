#pragma once

// Whether sending a list would store a row under no batch or a clash, judged by the tables as they are now, not by
// the rows on show. A save asks before its transaction, to show the rows, and again inside it, where no other copy
// can store anything in between.

#include "platform/grid/grid.h"

namespace exam {

struct ListedObjection {
    QString notice;
    std::vector<int> rows; // of the list; a stored partner that it does not show has none
};

// The first row that sending the list would store under a name that the register does not hold, which no list shows.
std::optional<ListedObjection> row_without_batch(const Grid &list);

// Among the examinees of the batch, and of any other batch that a row of the list names. A clash counts if a row that
// the list shows or the sending writes takes part in it.
std::optional<ListedObjection> clash_on_sending(const Grid &list, const QString &batch);
// The same for a command that stores places that it has worked out itself: only the rows that it writes count.
std::optional<ListedObjection> clash_on_writing(const Grid &list, const QString &batch);

} // namespace exam
