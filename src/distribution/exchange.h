#pragma once

#include "distribution/spread.h"

#include <functional>

// What sets one kind of balancing apart from another.
struct ExchangeRule {
    std::function<std::optional<Spread>(const Classes &)> search; // names classes by their numbers
    std::function<bool(const std::optional<Spread> &found, double width_so_far)> accepts;
    bool same_gender_only;
};

struct ExchangeResult {
    std::optional<Spread> accepted; // the last spread that was worked on
    std::optional<Spread> last;     // the outcome of the last search, accepted or not
};

// Walks down the lists of the highest and the lowest class of the widest spread, all but the last common position,
// and exchanges two students where the one from the high class scores more. An exchange that the rule accepts stands
// and starts a new walk; any other is undone, as is one that brings back classes that were accepted before.
ExchangeResult exchange_students(std::vector<Student> &students, const ExchangeRule &rule);

// The pass that follows the dealing: over all subjects, within a gender, and as long as the spread does not widen.
ExchangeResult exchange_pass(std::vector<Student> &students);
