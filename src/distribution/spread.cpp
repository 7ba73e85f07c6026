#include "distribution/spread.h"

#include "platform/value/text.h"

namespace {

std::optional<Spread> widest_of(const auto &rows, int subjects, const auto &value_of) {
    std::optional<Spread> widest;
    for (int subject = 0; subject < subjects; ++subject) {
        Spread spread{.subject = subject};
        double highest = 0, lowest = 0;
        for (qint64 place = 0; const auto &row : rows) {
            ++place;
            const std::optional<double> value = value_of(row, subject);
            if (value && (!spread.high || *value > highest)) {
                highest = *value;
                spread.high = place;
            }
            if (value && (!spread.low || *value < lowest)) {
                lowest = *value;
                spread.low = place;
            }
        }
        spread.width = round_to(highest - lowest, 6); // so that equal spreads compare equal
        if (spread.width > (widest ? widest->width : 0)) widest = spread;
    }
    return widest;
}

} // namespace

std::optional<Spread> widest_spread(const Averages &rows) {
    const int subjects = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    return widest_of(rows, subjects, [](const auto &row, int subject) { return row[subject]; });
}

std::optional<Spread> widest_spread(const Classes &classes) {
    const int subjects = classes.empty() ? 0 : static_cast<int>(classes.begin()->second.subjects.size());
    return widest_of(classes, subjects, [](const auto &entry, int subject) {
        return entry.second.subjects[subject].cut_average(entry.second.size);
    });
}
