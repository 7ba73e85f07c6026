/*
 * Deals examinees into rooms and then numbers their seats. arrange builds a queue of pointers into
 * the caller's list, so sorting the queue changes the order of dealing while the list keeps its
 * own, and rooms and seats are written through the pointers. Four balancing functions cover gender
 * or score, each by number or by size of rooms. number_seats has to run last, because it needs the
 * final rooms.
 */
#include "exam/seating.h"

#include "data/vocabulary.h"

#include <algorithm>
#include <span>

namespace exam {
namespace {

// Examinees in the order in which they are dealt.
using Queue = std::vector<Examinee *>;

Queue of_gender(Queue queue, const QString &gender) {
    std::erase_if(queue, [&](const Examinee *examinee) { return examinee->gender != gender; });
    return queue;
}

void sort_by_room(Queue &queue) {
    std::ranges::stable_sort(queue, {}, &Examinee::room);
}

void sort_by_score(Queue &queue) {
    std::ranges::stable_sort(queue, std::greater(), &Examinee::score);
}

// Full blocks take the rooms in one drawn order. The boys left over go to the first rooms, the girls to the last.
void deal_genders(const Queue &boys, const Queue &girls, qint64 kcs, const Draw &draw) {
    const bool has_full_block = kcs <= std::max(std::ssize(boys), std::ssize(girls));
    const auto kc = has_full_block ? draw_order(static_cast<int>(kcs), draw) : std::vector<int>(); // the room order
    const auto deal = [&](const Queue &queue, const auto &leftover_room) {
        // With 3 rooms, 8 boys make 6 in full blocks, and the last two get rooms 2 and 1; of 5
        // girls the last two get rooms 2 and 3. Leftovers are fewer than kcs, so their rooms stay
        // within 1 to kcs.
        const qint64 count = std::ssize(queue), in_blocks = count - count % kcs;
        for (qint64 i = 0; i < count; ++i) queue[i]->room = i < in_blocks ? kc[i % kcs] : leftover_room(count - i);
    };
    deal(boys, [](qint64 from_end) { return from_end; });
    deal(girls, [kcs](qint64 from_end) { return kcs - from_end + 1; });
}

// Gives each room its half of one gender. The extra place of an odd size is theirs in every other room.
void fill_halves(std::span<Examinee *const> queue, Rooms rooms, bool has_first_turn) {
    for (qint64 room = 1; room <= rooms.kcs; ++room) {
        const bool has_turn = (room % 2 == 1) == has_first_turn;
        // With 5 to a room, boys get 3 places in room 1 and 2 in room 2, girls the reverse, so the
        // two shares add up to kcrs in each room.
        const qint64 share = rooms.kcrs / 2 + (has_turn ? rooms.kcrs % 2 : 0);
        const auto seated = queue.first(std::min<qint64>(share, std::ssize(queue)));
        for (Examinee *examinee : seated) examinee->room = room;
        queue = queue.subspan(seated.size());
    }
}

void fill_one_room_after_another(const Queue &queue, qint64 kcrs) {
    for (qint64 i = 0; Examinee * examinee : queue) examinee->room = i++ / kcrs + 1;
}

void balance_genders_by_count(const Queue &all, qint64 kcs, const Draw &draw) {
    deal_genders(of_gender(all, boy_gender), of_gender(all, girl_gender), kcs, draw);
}

void balance_genders_by_size(Queue &all, qint64 kcrs, const Draw &draw) {
    // Rounds up: 41 examinees at 20 to a room need 40 / 20 + 1 = 3 rooms. The list must not be
    // empty, which arrange sees to.
    const Rooms rooms{.kcs = (std::ssize(all) - 1) / kcrs + 1, .kcrs = kcrs};
    balance_genders_by_count(all, rooms.kcs, draw); // this room stays with those for whom the halves have no place
    fill_halves(of_gender(all, boy_gender), rooms, true);
    fill_halves(of_gender(all, girl_gender), rooms, false);
    // Unequal genders leave some rooms short and others overfull. Dealing again in room order
    // fills each room to kcrs before the next begins.
    sort_by_room(all);
    fill_one_room_after_another(all, kcrs);
}

void balance_scores_by_count(Queue &all, qint64 kcs) {
    // Both sorts are stable, so equal scores stay grouped by class and a class is spread over the
    // rooms.
    std::ranges::stable_sort(all, {}, &Examinee::school_class);
    sort_by_score(all);
    // With 3 rooms the ranks 1 to 6 go to rooms 2, 1, 3, 2, 1, 3.
    for (qint64 rank = 1; Examinee * examinee : all) examinee->room = kcs - rank++ % kcs;
}

void balance_scores_by_size(Queue &all, qint64 kcrs) {
    sort_by_score(all);
    fill_one_room_after_another(all, kcrs);
}

void number_seats(Queue &all) {
    sort_by_room(all);
    for (const Examinee *previous = nullptr; Examinee * examinee : all) {
        // Examinees without a room sort to the front, and each of them gets seat 1.
        const bool shares_room = previous && examinee->room && examinee->room == previous->room;
        examinee->seat = shares_room ? *previous->seat + 1 : 1;
        previous = examinee;
    }
}

} // namespace

Balance choose_balance(bool gender_wanted, bool score_wanted, const Draw &draw) {
    return gender_wanted || (!score_wanted && draw(2) == 1) ? Balance::gender : Balance::score;
}

void arrange(Examinees &examinees, Rooms rooms, Balance balance, const Draw &draw) {
    if (examinees.empty()) return;
    Queue all;
    for (Examinee &examinee : examinees) all.push_back(&examinee);
    // A number of rooms above 0 wins over the room size. Otherwise kcrs must be above 0, since the
    // functions by size divide by it.
    if (balance == Balance::gender && rooms.kcs > 0) {
        balance_genders_by_count(all, rooms.kcs, draw);
    } else if (balance == Balance::gender) {
        balance_genders_by_size(all, rooms.kcrs, draw);
    } else if (rooms.kcs > 0) {
        balance_scores_by_count(all, rooms.kcs);
    } else {
        balance_scores_by_size(all, rooms.kcrs);
    }
    number_seats(all);
}

} // namespace exam
