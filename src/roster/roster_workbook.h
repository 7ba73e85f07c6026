#pragma once

// The workbook in which a batch's students are listed. Its columns are known by position alone.

#include "data/batch.h"
#include "platform/workbook/cells.h"

QStringList roster_headings(const Batch &batch);

// The students down to the first row without a number, in the order of the student grid's columns and without keys.
std::vector<Record> read_students(const workbook::Cells &cells, const Batch &batch);
