/*
 * Splits records that hold cells into single cells, so that callers need not know about runs.
 * for_each_cell reads the position, and then either hands over the one cell or walks along a run,
 * a column further each time. The caller must pass only records for which holds_cells is true.
 */
#pragma once

#include "platform/workbook/position.h"
#include "platform/workbook/record_reader.h"

namespace workbook {

struct CellRecord {
    Id id;
    Position position;
    quint16 style;
    RecordReader content; // what follows the style
};

inline bool holds_cells(Id id) {
    return id == Id::label_sst || id == Id::number || id == Id::rk || id == Id::mul_rk || id == Id::blank ||
           id == Id::mul_blank || id == Id::formula || id == Id::bool_err || id == Id::label || id == Id::rich_label;
}

// Visits the cells of a record that holds some. Those of a run come singly, as `rk` or `blank`.
template <std::invocable<CellRecord> Visit>
void for_each_cell(const Record &record, Visit visit) {
    RecordReader reader(record);
    // Braces evaluate from left to right, which reading the row before the column depends on. The
    // file counts from 0, Position from 1.
    Position position{reader.next<quint16>() + 1, reader.next<quint16>() + 1};
    if (record.id != Id::mul_rk && record.id != Id::mul_blank) {
        const auto style = reader.next<quint16>();
        return visit({record.id, position, style, reader});
    }
    // The size of one cell in the run: a 2-byte style, with a 4-byte number behind it for rk.
    const auto [id, size] = record.id == Id::mul_rk ? std::pair(Id::rk, 6U) : std::pair(Id::blank, 2U);
    constexpr std::size_t position_size = 4, last_column_size = 2;
    require(record.body().size() >= position_size);
    ByteView run = record.body().substr(position_size);
    // The run ends with its last column number, 2 bytes that are not a cell. Three blanks make 8
    // bytes: cells are visited with 8, 6 and 4 left, and the loop stops at 2.
    for (; run.size() > last_column_size; run.remove_prefix(size), ++position.column) {
        const ByteView cell = slice(run, 0, size);
        visit({id, position, field<quint16>(cell, 0), RecordReader(cell.substr(2))});
    }
}

} // namespace workbook
