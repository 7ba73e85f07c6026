#pragma once

// The workbook in which a batch's students are listed. Its columns are known by position alone.

#include "data/batch.h"
#include "excel/list_import.h"

QStringList roster_headings(const Batch &batch);

struct RosterRows {
    // In the order of the student grid's columns and without keys. An empty or unreadable score is 0.
    std::vector<Record> students;
    int end_of_list; // the first row without a number
};

RosterRows read_students(const workbook::Cells &cells, const Batch &batch, excel::UnreadableCells &unreadable);
// Not the total, which the scores make, nor anything to the right of the batch's subjects.
excel::ReadColumns roster_columns(const Batch &batch);
