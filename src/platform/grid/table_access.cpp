/*
 * Turns reads and row changes into SQL for one table. A row is found again by the key values it
 * was read with and, unless the definition is distinct, by its row id; a write that matches no row
 * throws. Distinct rows have no single id, so `pin` must list the ids behind one before `update`
 * uses them.
 */
#include "platform/grid/table_access.h"

#include "platform/db/sql.h"

namespace {

DatabaseError row_not_written() {
    return DatabaseError("有一行数据没有写入：它已在别处被修改或删除。请重新读取数据后再改。");
}

} // namespace

TableAccess::TableAccess(Database &database, const Definition &definition)
    : database(database), definition(definition), table(quoted(definition.table)),
      row_id(database.row_id_name(definition.table)) {
    QStringList names, identifying = definition.key;
    for (const Column &column : definition.columns) names += column.stored_name();
    // These positions let `identity` take the key from a row's values, so each key name must be a
    // column's stored name.
    for (const QString &name : definition.key) key_columns.push_back(names.indexOf(name));
    // The row id tells equal rows apart; the key notices a row id that has been given to another row since.
    if (!definition.distinct) identifying += row_id;
    // IS also matches null with null, which = would not.
    where_identity = " WHERE " + quoted_list(identifying, " IS ?", " AND ");
    // Three columns give VALUES (?, ?, ?).
    insert_sql = "INSERT INTO " + table + " (" + quoted_list(names) + ") VALUES (?" +
                 QString(", ?").repeated(names.size() - 1) + ")";
}

std::vector<StoredRow> TableAccess::read(const Record &arguments) {
    // The row id is selected last and taken off below. In a distinct query it would keep equal
    // rows from merging.
    const QString sql = definition.distinct ? definition.select() : definition.select(row_id) + " ORDER BY " + row_id;
    std::vector<StoredRow> rows;
    for (Record &values : database.select(sql, arguments)) {
        Value id = definition.distinct ? Value() : values.takeLast();
        for (qsizetype i = 0; i < values.size(); ++i)
            if (definition.columns[i].type.kind == ColumnType::date)
                if (const auto date = values[i].date()) values[i] = *date;
        rows.push_back({std::move(id), std::move(values)});
    }
    return rows;
}

StoredRow TableAccess::insert(const Record &values) {
    if (database.execute(insert_sql, values) == 0) throw row_not_written();
    return {definition.distinct ? Value() : database.last_row_id(), values};
}

void TableAccess::pin(StoredRow &stored) {
    if (!definition.distinct) return;
    // The ids become one JSON text such as [3,8]. If key A were changed to B before B was pinned,
    // B's list would include A's rows.
    stored.row_id = database.select_value("SELECT json_group_array(" + row_id + ") FROM " + table + where_identity,
                                          identity(stored));
}

StoredRow TableAccess::update(const StoredRow &stored, const Record &values) {
    QStringList changed;
    Record arguments;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Only changed columns are set, which leaves another window's changes to the rest alone.
        // At least one must differ, or SET would be empty.
        if (values[i] == stored.values[i]) continue;
        changed += definition.columns[i].stored_name();
        arguments += values[i];
    }
    QString sql = "UPDATE " + table + " SET " + quoted_list(changed, " = ?") + where_identity;
    // Arguments follow the order of the question marks: new values, identity, then the list of
    // ids.
    arguments += identity(stored);
    if (definition.distinct) {
        sql += " AND " + row_id + " IN (SELECT value FROM json_each(?))";
        arguments += stored.row_id;
    }
    if (database.execute(sql, arguments) == 0) throw row_not_written();
    return {stored.row_id, values};
}

void TableAccess::remove(const StoredRow &stored) {
    if (database.execute("DELETE FROM " + table + where_identity, identity(stored)) > 0 || definition.distinct) return;
    // A row that is gone already is as good as deleted; one that stands under another key is not.
    if (database.finds_row("SELECT 1 FROM " + table + " WHERE " + row_id + " = ?", {stored.row_id}))
        throw row_not_written();
}

Record TableAccess::identity(const StoredRow &stored) const {
    Record arguments;
    // The order must match `where_identity`: key first, row id last. The values are those stored,
    // so a changed key still finds its row.
    for (const qsizetype column : key_columns) arguments += stored.values[column];
    if (!definition.distinct) arguments += stored.row_id;
    return arguments;
}
