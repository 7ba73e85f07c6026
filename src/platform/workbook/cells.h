#pragma once

#include "platform/value/value.h"
#include "platform/workbook/position.h"

#include <map>
#include <ranges>

namespace workbook {

// An uncalculated cell is a formula that has no stored result, as many programs other than spreadsheets write them.
enum class Kind { empty, text, number, date, boolean, error, uncalculated };

// By kind the value is null, a text (perhaps ""), a double, a date, "TRUE" or "FALSE", a text such as "#DIV/0!", or
// null. A whole number beyond 2^53 that an .xlsx spells out is an exact qint64. A formula is its stored result.
struct Cell {
    Kind kind = Kind::empty;
    Value value;

    // Empty, or a text of nothing but white space.
    bool is_blank() const { return kind == Kind::empty || (kind == Kind::text && value.text().trimmed().isEmpty()); }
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
    // The cells of this row and of the rows below it.
    auto from_row(int row) const { return std::ranges::subrange(cells.lower_bound({row, 0}), cells.end()); }

    void put(Position position, Cell cell);

private:
    std::map<Position, Cell> cells;
};

} // namespace workbook
