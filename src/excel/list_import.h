#pragma once

#include "platform/ui/controls.h"
#include "platform/workbook/reader.h"

namespace excel {

// Row 1 of a list holds its headings.
constexpr int first_list_row = 2;

std::optional<QString> choose_list();
// The first sheet of the workbook, which is only read. If it cannot be read, the user is told why.
std::optional<workbook::Cells> read_list(const QString &path, Label *status = nullptr);

} // namespace excel
