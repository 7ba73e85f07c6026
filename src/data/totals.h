#pragma once

// A student's 总分 is the sum of the scores of the batch's subjects; a missing score counts as 0.

#include "data/batch.h"

double total_of(const Record &scores);
// In the grid, which has the batch's score columns.
void fill_totals(Grid &students, const Batch &batch);
// In the table, for all the batch's students, within the open transaction. For a batch whose subjects have changed.
void store_totals(const Batch &batch);
