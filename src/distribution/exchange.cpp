#include "distribution/exchange.h"

#include "distribution/class_lists.h"

#include <unordered_set>

namespace {

constexpr double first_limit = 150.00;
// Most rosters need a few thousand at most. But large classes with few subjects offer ever new exchanges that leave
// a spread of a few hundredths as it is, and only this bound ends those.
constexpr int most_trials = 500'000;

class Balancing {
public:
    Balancing(std::vector<Student> &students, const ExchangeRule &rule) : classes(students), rule(rule) {}

    ExchangeResult run() {
        result.last = rule.search(classes.sums());
        seen.insert(classes.fingerprint());
        for (bool accepted = rule.accepts(result.last, first_limit); accepted && result.last;) {
            result.accepted = result.last;
            accepted = walk(*result.accepted);
        }
        return result;
    }

private:
    // True as soon as an exchange stands.
    bool walk(const Spread &spread) {
        const auto &high = classes.list(spread.high), &low = classes.list(spread.low);
        for (size_t position = 0; position + 1 < std::min(high.size(), low.size()); ++position)
            if (is_pair(*high[position], *low[position], spread.subject) &&
                try_exchange(*high[position], *low[position], spread.width))
                return true;
        return false;
    }

    bool is_pair(const Student &from_high, const Student &from_low, int subject) const {
        const auto &more = from_high.scores[subject], &less = from_low.scores[subject];
        const bool same_gender = !from_high.gender.isEmpty() && from_high.gender == from_low.gender;
        return more && less && *more > *less && (same_gender || !rule.same_gender_only);
    }

    bool try_exchange(Student &one, Student &other, double width_so_far) {
        if (++trials > most_trials) return false;
        classes.exchange(one, other);
        result.last = rule.search(classes.sums());
        const bool stands = rule.accepts(result.last, width_so_far) && seen.insert(classes.fingerprint()).second;
        if (stands)
            classes.settle(one, other);
        else
            classes.exchange(one, other);
        return stands;
    }

    ClassLists classes;
    const ExchangeRule &rule;
    std::unordered_set<quint64> seen;
    int trials = 0;
    ExchangeResult result;
};

} // namespace

ExchangeResult exchange_students(std::vector<Student> &students, const ExchangeRule &rule) {
    return Balancing(students, rule).run();
}

ExchangeResult exchange_pass(std::vector<Student> &students) {
    // A class's place serves as its number: the dealing leaves a class empty only when no class has two students.
    const auto search = [](const Classes &classes) { return widest_spread(classes); };
    const auto is_no_wider = [](const std::optional<Spread> &found, double so_far) {
        return !found || found->width <= so_far;
    };
    return exchange_students(students, {search, is_no_wider, true});
}
