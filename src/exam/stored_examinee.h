#pragma once

#include "platform/grid/grid.h"

namespace exam {

// Who stands in a row of a list, in a form that outlasts any sorting and reading of that list.
Record identity_of(const Grid &list, int row);

// An examinee as the database has them now.
struct StoredExaminee {
    Value row_id;
    Value student_number;
    Value room;
    Value seat;

    bool operator==(const StoredExaminee &) const = default;
};

// Nothing if the batch has no such examinee, or the identity is empty.
std::optional<StoredExaminee> look_up(const Record &identity, const QString &batch);

// Stores for each the other's room and seat.
void exchange_places(const StoredExaminee &first, const StoredExaminee &second);

} // namespace exam
