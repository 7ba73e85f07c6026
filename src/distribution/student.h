#pragma once

#include "data/vocabulary.h"

#include <optional>
#include <vector>

// What a distribution and its statistics know of a student.
struct Student {
    std::optional<qint64> class_number;
    QString gender;
    std::optional<double> total;
    std::vector<std::optional<double>> scores; // one for each subject of the batch
};
