#pragma once

#include "distribution/student.h"

#include <map>

// A sum of scores that is exact whatever the order of adding and taking away, because it counts whole millionths.
class ScoreSum {
public:
    void add(std::optional<double> score, int sign);

    int scores() const { return count; }
    double millionths() const { return sum; }
    // Each is empty if there is no score at all.
    std::optional<double> total() const;
    std::optional<double> average(int heads) const;
    // The average without what lies beyond two decimals.
    std::optional<double> cut_average(int heads) const;

private:
    double sum = 0;
    int count = 0;
};

// The head counts and score sums of one class. A student without a score counts as a head all the same.
struct ClassSums {
    int size = 0;
    int boys = 0;
    int with_gender = 0;
    ScoreSum total;
    std::vector<ScoreSum> subjects;

    void add(const Student &student, int sign = 1);
};

// By ascending class number, after the students who have no class.
using Classes = std::map<std::optional<qint64>, ClassSums>;

Classes sum_up_classes(const std::vector<Student> &students);
