/*
 * Checks a requested swap of two seats against the examinees as they are seated, and finds who
 * sits on a given seat. Both functions work only on the list passed in.
 */
#include "exam/seat_swap.h"

#include <algorithm>

namespace exam {

std::optional<QString> swap_objection(const SeatSwap &swap, const Examinees &examinees) {
    // A room without examinees keeps last_seat at 1: if room 3 is empty and the last room is 5,
    // seat 1 passes and seat 2 is refused as too high.
    qint64 last_room = 0, last_seat = 1;
    for (const Examinee &examinee : examinees) {
        last_room = std::max(last_room, examinee.room.value_or(0));
        if (examinee.room == swap.dhkc) last_seat = std::max(last_seat, examinee.seat.value_or(0));
    }
    const auto [lower_seat, higher_seat] = std::minmax(swap.dhzhfrom, swap.dhzhto);
    if (swap.dhkc <= 0) return "考场过小或考场不为空，输入无效！";
    if (lower_seat <= 0) return "座号过小或座号不为空，输入无效！";
    if (swap.dhkc > last_room) return "考场过大，输入无效！";
    if (higher_seat > last_seat) return "座号过大，输入无效！";
    return {};
}

std::optional<int> occupant(const Examinees &examinees, qint64 room, qint64 seat) {
    for (int row = static_cast<int>(examinees.size()); row-- > 0;)
        if (examinees[row].room == room && examinees[row].seat == seat) return row;
    return {};
}

} // namespace exam
