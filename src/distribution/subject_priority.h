#pragma once

#include "distribution/exchange.h"

// Evens out the classes 1 to `classes` in the chosen subjects alone, across genders, keeping only exchanges that narrow
// the widest spread. A score below 0 counts as 0, and a class with a missing score is left out of that subject.
ExchangeResult balance_by_subjects(std::vector<Student> &students, const std::vector<int> &subjects, int classes);
