#pragma once

#include "platform/workbook/cells.h"

namespace workbook {

// The first worksheet of an .xls or .xlsx file, whatever the file is called. Throws an Error for any other file.
Cells read_first_sheet(const QString &path);

} // namespace workbook
