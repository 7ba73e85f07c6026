#pragma once

#include <compare>

namespace workbook {

// A cell's place, counted from 1 and ordered row by row.
struct Position {
    int row = 0;
    int column = 0;
    friend auto operator<=>(const Position &, const Position &) = default;
};

} // namespace workbook
