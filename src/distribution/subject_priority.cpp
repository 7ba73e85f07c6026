#include "distribution/subject_priority.h"

namespace {

// A class's average in one subject.
struct kmphstr {
    qint64 bj;   // the class
    int km;      // the subject
    double kmjf; // the average
};

std::optional<Spread> spread_in(const Classes &classes, int subject, int class_count) {
    std::optional<kmphstr> high, low;
    for (const auto &[number, sums] : classes) {
        const ScoreSum &sum = sums.subjects[subject];
        if (number < 1 || number > class_count || sum.scores() < sums.size || sum.millionths() <= 0) continue;
        const kmphstr found{*number, subject, *sum.average(sums.size)};
        if (!high || found.kmjf >= high->kmjf) high = found; // the later class wins a tie
        if (!low || found.kmjf <= low->kmjf) low = found;
    }
    if (!high || !low) return {};
    // Over a common denominator, so that rounding cannot make an equal spread look narrower.
    const ClassSums &best = classes.at(high->bj), &worst = classes.at(low->bj);
    const double gap =
        best.subjects[subject].millionths() * worst.size - worst.subjects[subject].millionths() * best.size;
    return Spread{gap / (1e6 * best.size * worst.size), high->km, high->bj, low->bj};
}

} // namespace

ExchangeResult balance_by_subjects(std::vector<Student> &students, const std::vector<int> &subjects, int classes) {
    const auto search = [&](const Classes &sums) {
        std::optional<Spread> widest;
        for (const int subject : subjects)
            if (const auto spread = spread_in(sums, subject, classes);
                spread && (!widest || spread->width > widest->width))
                widest = spread;
        return widest;
    };
    const auto is_narrower = [](const std::optional<Spread> &found, double so_far) {
        return found && found->width < so_far;
    };

    std::vector<Student> counted = students;
    for (Student &student : counted)
        for (auto &score : student.scores)
            if (score && *score < 0) score = 0;
    const ExchangeResult result = exchange_students(counted, {search, is_narrower, false});
    for (size_t i = 0; i < students.size(); ++i) students[i].class_number = counted[i].class_number;
    return result;
}
