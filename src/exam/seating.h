#pragma once

#include "data/chance.h"
#include "exam/examinee.h"

namespace exam {

enum class Balance { gender, score };

// Gender goes before score; with neither wanted, chance decides.
Balance choose_balance(bool gender_wanted, bool score_wanted, const Draw &draw);

// One of the two is above 0.
struct Rooms {
    qint64 kcs = 0;  // number of rooms
    qint64 kcrs = 0; // examinees per room
};

// Deals the examinees into rooms and numbers the seats of each room from 1. Their order breaks all ties, and stays.
// Balancing genders over a given number of rooms leaves whoever is neither boy nor girl in their former room.
void arrange(Examinees &examinees, Rooms rooms, Balance balance, const Draw &draw);

} // namespace exam
