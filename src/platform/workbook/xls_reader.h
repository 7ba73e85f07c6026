#pragma once

#include "platform/workbook/cells.h"
#include "platform/workbook/container.h"

namespace workbook {

// The first worksheet of an .xls.
Cells read_xls(const Container &container);

} // namespace workbook
