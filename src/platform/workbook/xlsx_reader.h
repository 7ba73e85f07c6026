#pragma once

#include "platform/workbook/cells.h"
#include "platform/workbook/container.h"

namespace workbook {

// The first worksheet of an .xlsx.
Cells read_xlsx(const Container &container);

} // namespace workbook
