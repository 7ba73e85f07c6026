#pragma once

#include "excel/unreadable_cells.h"
#include "platform/ui/controls.h"
#include "platform/workbook/reader.h"

namespace excel {

// Row 1 of a list holds its headings.
constexpr int first_list_row = 2;

std::optional<QString> choose_list();
// The first sheet of the workbook, which is only read. If it cannot be read, the user is told why.
std::optional<workbook::Cells> read_list(const QString &path, Label *status = nullptr);
// What the user is told under the fixed text of a complete import: the filled rows that it left unread from the row
// that ended the list on, and the cells that it could not read. Nothing if it read all that the sheet holds.
QString import_notes(const workbook::Cells &cells, int end_of_list, const UnreadableCells &unreadable);

} // namespace excel
