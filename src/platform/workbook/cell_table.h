#pragma once

#include "platform/workbook/position.h"
#include "platform/workbook/records.h"

#include <map>
#include <optional>

namespace workbook {

struct StoredCell {
    Id id;
    quint16 style;
    Bytes content; // the record's body after the style
};

// The rows and cells of a sheet as records, so that whatever is not written over stays exactly as it was.
class CellTable {
public:
    explicit CellTable(const Records &sheet);
    // Whether records of this kind are the table's to write.
    static bool covers(Id id);

    // The style that the cell has, or else its whole row.
    std::optional<quint16> style(Position position) const;
    void put(Position position, StoredCell cell);
    // Leaves an empty cell of the same style where there was a cell.
    void clear(Position position);

    void write_dimensions(Bytes &stream) const;
    void write(Bytes &stream) const;

private:
    using StoredCells = std::map<Position, StoredCell>;

    const StoredCell *find(Position position) const;
    void remove_formula(Position position);
    std::vector<Position> users_of_definition(Position owner) const;
    void write_row(Bytes &stream, int row) const;
    void write_cell(Bytes &stream, Position position, const StoredCell &cell) const;

    StoredCells cells;
    std::map<int, ByteView> rows; // the bodies of the template's row records
    Bytes new_row;                // the body for any other row
    // What follows a formula's record: a definition that it shares with other cells, and its result if that is a text.
    std::map<Position, Record> definitions, text_results;
};

} // namespace workbook
