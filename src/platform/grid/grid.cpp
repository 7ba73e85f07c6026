/*
 * Holds rows in memory and carries their changes to the table. Each row keeps its present values
 * beside `sent`, and comparing the two tells what an update must write. The update joins the
 * transaction and sends deletions first, then changes and insertions; `transaction_ended` later
 * copies `sent` to `committed`, or back after a rollback. Positions shift when rows are inserted,
 * removed or sorted, so the cursor and highlights are moved in step, and `changed` tells a derived
 * class.
 */
#include "platform/grid/grid.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {

struct SortKey {
    int column;
    bool descending;
};

std::vector<SortKey> parse_sort(const QString &order, const QHash<QString, int> &positions) {
    std::vector<SortKey> keys;
    for (const QString &term : order.split(',')) {
        const QStringList words = term.split(' ', Qt::SkipEmptyParts);
        // "班级 A,总分 D" gives two keys, the second descending. Anything but D sorts ascending.
        if (positions.contains(words.value(0))) keys.push_back({positions[words[0]], words.value(1) == "D"});
    }
    return keys;
}

} // namespace

bool Grid::Row::is_pending() const {
    // A new row counts only once it holds a value, so a blank line is never saved.
    return sent ? values != sent->values : !std::ranges::all_of(values, &Value::is_null);
}

Grid::~Grid() {
    // The database keeps a plain pointer to each member, which would dangle after this.
    database.leave(*this);
}

void Grid::create(Definition fresh) {
    if (!fresh.table.isEmpty()) {
        // All that can throw works on `fresh` and `fresh_positions`; the members are replaced only
        // afterwards.
        const auto types = database.describe(fresh.select());
        for (size_t i = 0; i < types.size(); ++i) fresh.columns[i].type = types[i];
    }
    QHash<QString, int> fresh_positions;
    for (int position = 0; const Column &column : fresh.columns) {
        if (fresh_positions.contains(column.name)) throw Error("表格中有两列都叫“" + column.name + "”。");
        fresh_positions.insert(column.name, position++);
    }
    definition = std::move(fresh);
    positions = std::move(fresh_positions);
    state = {};
    changed(Change::columns);
}

int Grid::position(const ColumnRef &column) const {
    if (column.position) return *column.position;
    const auto found = positions.constFind(column.name);
    if (found == positions.cend()) throw Error("表格中没有“" + column.name + "”这一列。");
    return *found;
}

void Grid::retrieve(const Record &arguments) {
    last_arguments = arguments;
    clear(); // if the reading fails, the rows of an earlier query must not pass for its result
    if (definition.table.isEmpty()) return;
    // Values, `sent` and `committed` start out equal, so no row is pending.
    for (const StoredRow &stored : TableAccess(database, definition).read(last_arguments))
        state.rows.push_back({stored.values, stored, stored});
    // Needed even without a sort order: it also puts the cursor on the first row and reports the
    // new rows.
    arrange(sorted_order());
}

void Grid::update() {
    if (!has_changes()) return;
    if (definition.key.isEmpty()) throw Error("这个表格不能保存。");
    // Joined before the first write, so that a rollback also reaches the rows already sent when a
    // later one fails.
    database.join(*this);
    TableAccess table(database, definition);
    // Deletions go first, so that a new or changed row can take over a unique value that a deleted
    // row held.
    for (Row &row : state.deleted) {
        if (row.sent) table.remove(*row.sent);
        // `committed` stays, and a rollback makes the deletion pending again from it.
        row.sent.reset();
    }
    // All changed rows are pinned before any is updated, since one update can give its rows the
    // key of another.
    for (Row &row : state.rows)
        if (row.sent && row.is_pending()) table.pin(*row.sent);
    for (const int row : rows())
        if (state.rows[row].is_pending()) send(table, row);
}

void Grid::send(TableAccess &table, int position) {
    Row &row = state.rows[position];
    try {
        // If the write throws, `sent` keeps its old value and the row stays pending.
        row.sent = row.sent ? table.update(*row.sent, row.values) : table.insert(row.values);
    } catch (const DatabaseError &) {
        // Column lengths are examined only after a failure, to replace the database's message with
        // one that names the cell. Other failures pass on unchanged.
        for (int i = 0; const Column &column : columns()) {
            if (column.type.is_too_long(at(position, i))) {
                point_at(position, i);
                throw DatabaseError(
                    QString("第%1行的“%2”太长，最多只能有%3个字。")
                        .arg(QString::number(position + 1), column.title(), QString::number(column.type.length)));
            }
            ++i;
        }
        throw;
    }
}

void Grid::transaction_ended(bool committed) {
    // After a rollback, a row inserted in the transaction has no `committed`, so it becomes new
    // again and the next update inserts it.
    for (auto *rows : {&state.rows, &state.deleted}) {
        for (Row &row : *rows) {
            if (committed)
                row.committed = row.sent;
            else
                row.sent = row.committed;
        }
    }
    // After a commit this drops the rows whose deletion was sent; after a rollback they have
    // `sent` again and remain. Rows that were never stored go either way.
    std::erase_if(state.deleted, [](const Row &row) { return !row.sent; });
}

bool Grid::has_changes() const {
    return std::ranges::any_of(state.deleted, [](const Row &row) { return row.sent.has_value(); }) ||
           std::ranges::any_of(state.rows, &Row::is_pending);
}

Value Grid::stored(int row, const ColumnRef &column) const {
    return is_new(row) ? Value() : state.rows[row].sent->values.at(position(column));
}

Record Grid::deleted(const ColumnRef &column) const {
    Record found;
    for (const Row &row : state.deleted)
        if (row.sent) found += row.sent->values.at(position(column));
    return found;
}

// The stored rows are read afresh: another window may have changed them since, and the update writes only the columns
// that the grid has changed.
std::vector<ProspectiveRow> Grid::after_update(const QString &where, const Record &arguments) const {
    Definition scope = definition;
    scope.where = where;
    std::vector<StoredRow> stored = TableAccess(database, scope).read(arguments);
    std::map<Value, Record *> by_id;
    // The map points into `stored`, which must not grow or shrink while it is in use.
    for (StoredRow &row : stored) by_id.emplace(row.row_id, &row.values);

    const auto as_updated = [](Record stored_now, const Row &listed) {
        // If the grid changed only column 1 and another window column 2, the result has both
        // changes.
        for (qsizetype i = 0; i < stored_now.size(); ++i)
            if (listed.values[i] != listed.sent->values[i]) stored_now[i] = listed.values[i];
        return stored_now;
    };
    std::vector<ProspectiveRow> rows;
    for (const int position : this->rows()) {
        const Row &listed = state.rows[position];
        if (listed.sent) {
            // Taking the entry out of the map keeps the row from being added again below.
            const auto found = by_id.extract(listed.sent->row_id); // none if it has left `where` since
            rows.push_back(
                {found ? as_updated(*found.mapped(), listed) : listed.values, position, listed.is_pending()});
        } else if (listed.is_pending()) {
            rows.push_back({listed.values, position, true});
        }
    }
    for (const Row &gone : state.deleted)
        if (gone.sent) by_id.erase(gone.sent->row_id);
    // What is left in the map is neither listed nor awaiting deletion. Walking `stored` instead of
    // the map keeps the order of reading.
    for (StoredRow &row : stored)
        if (by_id.contains(row.row_id)) rows.push_back({std::move(row.values), {}, false});
    return rows;
}

Record Grid::values(const ColumnRef &column) const {
    const int index = position(column);
    Record found;
    for (const Row &row : state.rows) found += row.values.at(index);
    return found;
}

QStringList Grid::texts(const ColumnRef &column) const {
    QStringList found;
    for (const Value &value : values(column)) found += value.text();
    return found;
}

std::optional<int> Grid::find(const ColumnRef &column, const Value &value) const {
    const int index = position(column);
    for (const int row : rows())
        if (at(row, index) == value) return row;
    return {};
}

void Grid::set(int row, const ColumnRef &column, const Value &value) {
    const int index = position(column);
    Value converted = columns().at(index).type.convert(value).value_or(Value());
    // An equal value reports no change, which spares a derived class needless work.
    if (converted == at(row, index)) return;
    state.rows[row].values[index] = std::move(converted);
    changed(Change::cells);
}

void Grid::set_all(const ColumnRef &column, const Value &value) {
    const int index = position(column);
    for (const int row : rows()) set(row, index, value);
}

int Grid::insert(int before, const Record &values) {
    // Text being typed belongs to a cell at its present position, so it is taken over before the
    // rows shift.
    accept_text();
    const int row = std::min(before, count());
    Record fresh(std::ssize(columns()));
    for (qsizetype i = 0; i < values.size(); ++i) fresh[i] = columns().at(i).type.convert(values[i]).value_or(Value());
    state.rows.insert(state.rows.begin() + row, Row{std::move(fresh)});
    // An insertion at 2 turns highlights 1 and 3 into 1 and 4. The cursor likewise stays with its
    // row; only in a grid without one does it go to the new row.
    for (int &lit : state.highlighted) lit += lit >= row;
    state.current = state.current ? *state.current + (*state.current >= row) : row;
    changed(Change::rows);
    return row;
}

int Grid::append(const Record &values) {
    return insert(std::numeric_limits<int>::max(), values);
}

void Grid::remove_current() {
    if (!state.current) return;
    const int row = *state.current;
    // A row that was never stored goes here too, but without `sent` no deletion is issued for it.
    state.deleted.push_back(std::move(state.rows[row]));
    state.rows.erase(state.rows.begin() + row);
    std::erase(state.highlighted, row);
    for (int &lit : state.highlighted) lit -= lit > row;
    // The cursor takes the row that moved up, or the new last one: removing row 4 of 0 to 4 leaves
    // it on 3.
    state.current = empty() ? std::nullopt : std::optional(std::min(row, count() - 1));
    changed(Change::rows);
}

void Grid::remove_all() {
    State emptied;
    // Deletions already pending are carried over, or the next update would miss them.
    emptied.deleted = std::move(state.deleted);
    std::ranges::move(state.rows, std::back_inserter(emptied.deleted));
    restore(std::move(emptied));
}

void Grid::clear() {
    restore({});
}

void Grid::restore(State earlier) {
    state = std::move(earlier);
    changed(Change::rows);
}

void Grid::sort(const QString &order) {
    accept_text();
    set_sort(order);
    arrange(sorted_order());
    changed(Change::order);
}

std::vector<int> Grid::sorted_order() const {
    const auto keys = parse_sort(definition.sort, positions);
    std::vector<int> order(state.rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Rows with equal keys keep their present order, so sorting by one column and then another
    // keeps the first order within ties.
    std::ranges::stable_sort(order, [&](int left, int right) {
        for (const auto [column, descending] : keys)
            if (const auto rank = record(left)[column] <=> record(right)[column]; std::is_neq(rank))
                return std::is_lt(rank) != descending;
        return false;
    });
    return order;
}

// Highlights stay with their rows. So does the cursor of a highlighted row, lest a command take another row for it.
void Grid::arrange(const std::vector<int> &order) {
    State arranged;
    arranged.deleted = std::move(state.deleted);
    // The cursor goes to the top unless its row is highlighted.
    if (!empty()) arranged.current = 0;
    for (int place = 0; const int row : order) {
        arranged.rows.push_back(std::move(state.rows[row]));
        if (std::ranges::count(state.highlighted, row)) {
            arranged.highlighted.push_back(place);
            if (row == state.current) arranged.current = place;
        }
        ++place;
    }
    restore(std::move(arranged));
}

void Grid::set_current(int row) {
    // A position outside the grid is ignored and the cursor stays.
    if (row < 0 || row >= count()) return;
    state.current = row;
    changed(Change::cursor);
}

void Grid::highlight(std::vector<int> rows) {
    state.highlighted = std::move(rows);
    changed(Change::highlight);
}

void Grid::point_at(int row, int) {
    set_current(row);
    highlight({row});
}
