/*
 * Takes the rows and cells of a sheet apart into maps keyed by position, and writes them back as
 * records. The constructor goes through the records once and keeps the cell contents as undecoded
 * bytes; definitions and text results are filed under the formula cell that they follow. put and
 * clear then change the maps, with remove_formula keeping shared definitions consistent, and the
 * write functions turn the result into a stream. Writing relies on positions sorting by row and
 * then by column.
 */
#include "platform/workbook/cell_table.h"

#include "platform/workbook/cell_records.h"
#include "platform/workbook/cells.h"
#include "platform/workbook/columns.h"

#include <set>

namespace workbook {
namespace {

constexpr std::size_t row_flags_at = 12, row_style_at = 14;
constexpr std::size_t tokens_size_at = 14, tokens_at = 16; // in a formula's content

bool is_definition(Id id) {
    return id == Id::shared_formula || id == Id::array || id == Id::table;
}

// A row record's body for a row as high as the sheet's others.
Bytes standard_row(quint16 height, bool height_is_fixed) {
    // The 6 leading zero bytes are the row number and the column bounds, which write_row fills in.
    // Height and the 4 zero bytes follow, which puts the flags at 12 and the style at 14, as the
    // constants above say.
    constexpr quint16 always = 0x0100, fixed = 0x0040, no_style = 15;
    return Bytes(6, '\0') + pack(height, quint32(0), quint16(height_is_fixed ? always | fixed : always), no_style);
}

Bytes pack_position(Position position) {
    return pack(quint16(position.row - 1), quint16(position.column - 1));
}

// The cell that holds the definition, if this cell's formula only points at one.
std::optional<Position> definition_owner(const StoredCell &cell) {
    constexpr quint8 shared_or_array_token = 1, table_token = 2;
    // Such a formula is 5 bytes long: the token, then the owner's row and column counted from 0, 2
    // bytes each. The bytes 01 04 00 02 00 point at row 5, column 3.
    if (cell.id != Id::formula || field<quint16>(cell.content, tokens_size_at) != 5) return {};
    const auto token = field<quint8>(cell.content, tokens_at);
    if (token != shared_or_array_token && token != table_token) return {};
    return Position{field<quint16>(cell.content, tokens_at + 1) + 1, field<quint16>(cell.content, tokens_at + 3) + 1};
}

} // namespace

CellTable::CellTable(const Records &sheet) : new_row(standard_row(255, false)) {
    // The cell read most recently. Definitions and text results carry no key of their own here, so
    // the order of the records decides which cell they belong to.
    Position last;
    for (const Record &record : sheet) {
        if (record.id == Id::default_row_height)
            new_row = standard_row(field<quint16>(record.body(), 2), field<quint16>(record.body(), 0) & 1);
        // The map keeps a view and not a copy, so the bytes behind the sheet's records must
        // outlive this table.
        if (record.id == Id::row) rows[field<quint16>(record.body(), 0) + 1] = record.body();
        if (record.id == Id::string) text_results[last] = record;
        if (is_definition(record.id)) definitions[last] = record;
        if (!holds_cells(record.id)) continue;
        for_each_cell(record, [&](CellRecord cell) {
            require(cell.position.column <= max_columns);
            require(cells.size() < Cells::max_count, fault::too_large);
            last = cell.position;
            cells[last] = {cell.id, cell.style, cell.content.rest()};
        });
    }
}

bool CellTable::covers(Id id) {
    return holds_cells(id) || is_definition(id) || id == Id::row || id == Id::string;
}

std::optional<quint16> CellTable::style(Position position) const {
    constexpr quint16 row_has_style = 0x0080, style_bits = 0x0FFF;
    if (const StoredCell *cell = find(position)) return cell->style;
    const auto row = rows.find(position.row);
    // A row's style counts only if its flag says so; otherwise the caller gets nothing, as for a
    // row without a record.
    if (row == rows.end() || !(field<quint16>(row->second, row_flags_at) & row_has_style)) return {};
    return field<quint16>(row->second, row_style_at) & style_bits;
}

void CellTable::put(Position position, StoredCell cell) {
    // Must come before the cell is replaced, because remove_formula reads the old content to find
    // the definition's owner.
    if (const StoredCell *old = find(position); old && old->id == Id::formula) remove_formula(position);
    // The hint makes it cheap to add cells in ascending order behind the last one.
    cells.insert_or_assign(cells.end(), position, std::move(cell));
}

void CellTable::clear(Position position) {
    // Going through put also releases the definition and text result of a cleared formula. Where
    // there is no cell, none is created.
    if (const StoredCell *old = find(position)) put(position, {Id::blank, old->style});
}

const StoredCell *CellTable::find(Position position) const {
    if (cells.empty() || cells.rbegin()->first < position) return nullptr; // the usual case, without a search
    const auto found = cells.find(position);
    return found == cells.end() ? nullptr : &found->second;
}

// A formula that was filled across several cells is stored once, with the first, and passes on to the next.
void CellTable::remove_formula(Position position) {
    const auto owner = definition_owner(cells.at(position));
    if (owner && definitions.contains(*owner)) {
        std::vector<Position> others = users_of_definition(*owner);
        std::erase(others, position);
        // A shared formula can lose a cell, but another kind of definition must not while other
        // cells still use it. The check stands before the extraction, so a refusal leaves the maps
        // unchanged.
        require(others.empty() || definitions.at(*owner).id == Id::shared_formula, "不能更改模板中数组公式的一部分。");
        const Record definition = definitions.extract(*owner).mapped();
        // The first remaining user becomes the owner, and the others are pointed at it. If B2 to
        // B4 share a formula owned by B2, overwriting B2 files the definition under B3, and B3 and
        // B4 both refer to B3.
        for (const Position other : others) cells.at(other).content.replace(tokens_at + 1, 4, pack_position(others[0]));
        if (!others.empty()) definitions[others[0]] = definition;
    }
    definitions.erase(position);
    text_results.erase(position);
}

std::vector<Position> CellTable::users_of_definition(Position owner) const {
    std::vector<Position> users;
    // Walks all cells in map order, so the first user returned is also the first on the sheet,
    // which remove_formula takes as the new owner.
    for (const auto &[position, cell] : cells)
        if (definition_owner(cell) == owner) users.push_back(position);
    return users;
}

void CellTable::write_dimensions(Bytes &stream) const {
    // The map's order gives the first and last row directly, but the column bounds need a look at
    // each cell. Written starts count from 0 and ends are exclusive, so cells from B2 to D5 give
    // rows 1 and 5, columns 1 and 4.
    Position first = cells.empty() ? Position{1, 1} : cells.begin()->first, last;
    for (const auto &[position, cell] : cells) {
        first.column = std::min(first.column, position.column);
        last = {position.row, std::max(last.column, position.column)};
    }
    append_record(
        stream, Id::dimensions,
        pack(quint32(first.row - 1), quint32(last.row), quint16(first.column - 1), quint16(last.column), quint16(0)));
}

// In blocks of 32 rows: their row records, then their cells.
void CellTable::write(Bytes &stream) const {
    constexpr int block_size = 32;
    std::set<int> used_rows;
    for (const auto &[row, body] : rows) used_rows.insert(row);
    // Jumps from row to row instead of over each cell. Rows that have cells but no stored record
    // must be in the set too, since they need a row record.
    for (auto cell = cells.begin(); cell != cells.end(); cell = cells.lower_bound({cell->first.row + 1, 0}))
        used_rows.insert(cell->first.row);
    auto cell = cells.begin();
    for (auto row = used_rows.begin(); row != used_rows.end();) {
        // Rounds up to the end of the block: rows 1 to 32 give 32, and row 33 gives 64. Blocks
        // without a used row are skipped.
        const int last_row = (*row + block_size - 1) / block_size * block_size;
        for (; row != used_rows.end() && *row <= last_row; ++row) write_row(stream, *row);
        for (; cell != cells.end() && cell->first.row <= last_row; ++cell)
            write_cell(stream, cell->first, cell->second);
    }
}

void CellTable::write_row(Bytes &stream, int row) const {
    const auto stored = rows.find(row);
    Bytes body(stored == rows.end() ? new_row : stored->second);
    set_field<quint16>(body, 0, row - 1);
    // Cells may have been added since the row was read, so its bounds are set anew: the first
    // column counted from 0, and the one past the last. A row without cells keeps the bounds in
    // its body.
    if (const auto first = cells.lower_bound({row, 0}), end = cells.lower_bound({row + 1, 0}); first != end) {
        set_field<quint16>(body, 2, first->first.column - 1);
        set_field<quint16>(body, 4, std::prev(end)->first.column);
    }
    append_record(stream, Id::row, body);
}

void CellTable::write_cell(Bytes &stream, Position position, const StoredCell &cell) const {
    append_record(stream, cell.id, pack_position(position) + pack(cell.style) + cell.content);
    if (cell.id != Id::formula) return;
    // The definition goes before the text result, both directly after their formula, because
    // readers of the format tie them to the preceding cell, as the constructor does.
    for (const auto *followers : {&definitions, &text_results})
        if (const auto found = followers->find(position); found != followers->end()) stream += found->second.raw;
}

} // namespace workbook
