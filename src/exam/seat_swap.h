#pragma once

#include "exam/examinee.h"

namespace exam {

// Two seats of one room whose examinees change places. Either may be free.
struct SeatSwap {
    qint64 dhkc;     // the room
    qint64 dhzhfrom; // one seat
    qint64 dhzhto;   // the other
};

// Why the arrangement has no such room or seats.
std::optional<QString> swap_objection(const SeatSwap &swap, const Examinees &examinees);

// The row of the last examinee on that seat.
std::optional<int> occupant(const Examinees &examinees, qint64 room, qint64 seat);

} // namespace exam
