#pragma once

// The workbook in which a school hands in its examinees.

#include "exam/stamped_batch.h"
#include "platform/grid/grid.h"

namespace exam {

// Writes one with nothing but headings, named after the current batch.
void export_list_template();

// Makes the batch the current one, and appends the examinees of a chosen workbook to the list as unsaved rows of it.
void import_list(Grid &list, const StampedBatch &batch);

} // namespace exam
