#pragma once

#include "distribution/class_sums.h"

// How far the classes lie apart in one subject.
struct Spread {
    double width = 0;
    int subject = 0; // counted from 0
    qint64 high = 0; // where the highest value stands, counted from 1
    qint64 low = 0;  // where the lowest
};

// One row for each class, one value for each subject.
using Averages = std::vector<std::vector<std::optional<double>>>;

// The widest spread above 0. Among equals the first row and the first subject win.
std::optional<Spread> widest_spread(const Averages &rows);
// The same over the classes' averages, cut to two decimals.
std::optional<Spread> widest_spread(const Classes &classes);
