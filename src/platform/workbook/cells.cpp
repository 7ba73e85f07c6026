#include "platform/workbook/cells.h"

#include "platform/workbook/faults.h"

namespace workbook {

const Cell &Cells::at(int row, int column) const {
    static const Cell empty;
    const auto found = cells.find({row, column});
    return found == cells.end() ? empty : found->second;
}

int Cells::last_row() const {
    return cells.empty() ? 0 : cells.rbegin()->first.row;
}

void Cells::put(Position position, Cell cell) {
    if (cell.kind == Kind::empty) return;
    require(cells.size() < max_count, fault::too_large);
    cells.insert_or_assign(cells.end(), position, std::move(cell));
}

} // namespace workbook
