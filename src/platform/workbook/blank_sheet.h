#pragma once

#include "platform/workbook/xls_file.h"

namespace workbook {

// The substream of an empty worksheet that fits into this workbook.
Bytes blank_sheet(const XlsFile &file);

} // namespace workbook
