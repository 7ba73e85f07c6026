#pragma once

#include "platform/workbook/cell_table.h"
#include "platform/workbook/columns.h"
#include "platform/workbook/string_table.h"
#include "platform/workbook/styles.h"

namespace workbook {

inline constexpr int max_rows = 65'536;

// A worksheet of a Book that is being written into.
class Sheet {
public:
    Sheet(Records records, StringTable &strings, Styles &styles);
    Sheet(const Sheet &) = delete;

    // The cell keeps its format as far as that shows the value. Null or an empty text leaves it empty. What a workbook
    // cannot hold exactly, a whole number of more than 15 digits or a date before 1900, is written as text.
    void set(int row, int column, const Value &value);

    Bytes substream() const;

private:
    StoredCell text_cell(const QString &text, quint16 style);
    StoredCell date_cell(QDate date, quint16 style);
    StoredCell encode(const Value &value, quint16 style);

    Records records;
    StringTable &strings;
    Styles &styles;
    Columns columns;
    CellTable cells;
};

} // namespace workbook
