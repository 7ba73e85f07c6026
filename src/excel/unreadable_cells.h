#pragma once

#include "platform/db/column_type.h"
#include "platform/workbook/cells.h"

namespace excel {

// The filled cells of a list that their columns cannot hold, which an import therefore takes for empty ones. The user
// is told about them, since the import goes on as if nothing were wrong.
class UnreadableCells {
public:
    // The cell's value as the column holds it; null, and counted, if the column cannot hold what the cell is filled
    // with or the cell is a formula without a result. A blank text is empty.
    Value read(const workbook::Cell &cell, const ColumnType &type, int row, const QString &heading);
    // Nothing if every cell could be read, otherwise how many could not and where the first one is.
    QString summary() const;

private:
    int count = 0;
    int first_row = 0;
    QString first_heading;
};

} // namespace excel
