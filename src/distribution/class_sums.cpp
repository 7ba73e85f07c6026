#include "distribution/class_sums.h"

#include <cmath>

void ScoreSum::add(std::optional<double> score, int sign) {
    if (!score) return;
    sum += sign * std::round(*score * 1e6);
    count += sign;
}

std::optional<double> ScoreSum::total() const {
    return average(1);
}

std::optional<double> ScoreSum::average(int heads) const {
    if (count == 0 || heads == 0) return {};
    return sum / (1e6 * heads);
}

std::optional<double> ScoreSum::cut_average(int heads) const {
    if (count == 0 || heads == 0) return {};
    // One division of whole numbers: an average of exactly 72.10 cannot come out as 72.0999.
    return std::trunc(sum / (1e4 * heads)) / 100;
}

void ClassSums::add(const Student &student, int sign) {
    size += sign;
    if (student.gender == boy_gender) boys += sign;
    if (!student.gender.isEmpty()) with_gender += sign;
    total.add(student.total, sign);
    subjects.resize(student.scores.size());
    for (size_t subject = 0; subject < subjects.size(); ++subject) subjects[subject].add(student.scores[subject], sign);
}

Classes sum_up_classes(const std::vector<Student> &students) {
    Classes classes;
    for (const Student &student : students) classes[student.class_number].add(student);
    return classes;
}
