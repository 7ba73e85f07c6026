#pragma once

// The workbook in which a batch's students are listed. Its columns are known by position alone.

#include "data/batch.h"
#include "excel/unreadable_cells.h"

QStringList roster_headings(const Batch &batch);

// The students down to the first row without a number, in the order of the student grid's columns and without keys.
// An empty or unreadable score is 0.
std::vector<Record> read_students(const workbook::Cells &cells, const Batch &batch, excel::UnreadableCells &unreadable);
