#pragma once

#include "excel/unreadable_cells.h"
#include "platform/ui/controls.h"
#include "platform/workbook/reader.h"

#include <functional>

namespace excel {

// Row 1 of a list holds its headings.
constexpr int first_list_row = 2;

std::optional<QString> choose_list();
// The first sheet of the workbook, which is only read. If it cannot be read, the user is told why.
std::optional<workbook::Cells> read_list(const QString &path, Label *status = nullptr);
// Whether an import reads a column of the sheet, counted from 1.
using ReadColumns = std::function<bool(int column)>;
// What the user is told under the fixed text of a complete import: the rows that it left unread from the row that
// ended the list on, if the columns that it reads hold anything there, and the cells that it could not read. Nothing
// if it read all that matters.
QString import_notes(const workbook::Cells &cells, int end_of_list, const ReadColumns &is_read,
                     const UnreadableCells &unreadable);

} // namespace excel
