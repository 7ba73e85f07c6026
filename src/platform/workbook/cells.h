#pragma once

#include "platform/value/value.h"
#include "platform/workbook/position.h"

#include <map>

namespace workbook {

enum class Kind { empty, text, number, date, boolean, error };

// By kind the value is null, a text (perhaps ""), a double, a date, "TRUE" or "FALSE", or a text such as "#DIV/0!".
// A whole number beyond 2^53 that an .xlsx spells out is an exact qint64. A formula is its stored result.
struct Cell {
    Kind kind = Kind::empty;
    Value value;
};

inline Cell boolean_cell(bool truth) {
    return {Kind::boolean, truth ? "TRUE" : "FALSE"};
}

// The cells of a sheet that are not empty. Iterating gives (Position, Cell) pairs, row by row.
class Cells {
public:
    // Far beyond any list, and short of what would exhaust the memory.
    static constexpr std::size_t max_count = 3'000'000;

    // An empty cell wherever there is none.
    const Cell &at(int row, int column) const;
    // 0 in an empty sheet.
    int last_row() const;
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

    void put(Position position, Cell cell);

private:
    std::map<Position, Cell> cells;
};

} // namespace workbook
