#pragma once

// What "保存" does to the roster's rows before it sends them; "调班" sends them too.

#include "data/batch.h"
#include "platform/ui/grid_view.h"
#include "roster/row_checks.h"

// In the box of its kind.
void tell(const RowFault &fault);
// Stamps the rows with the batch, checks them against the batch as it would then be stored and fills in their totals.
// False once a fault has been told and its rows highlighted.
bool ready_to_store(GridView &roster, const Batch &batch);
