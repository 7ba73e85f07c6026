#pragma once

#include "platform/db/database.h"
#include "platform/grid/definition.h"

// A row as the database holds it.
struct StoredRow {
    Value row_id; // null in a distinct definition
    Record values;
};

// The SQL behind a definition: reads its rows, and writes each change to exactly the row that was read.
class TableAccess {
public:
    TableAccess(Database &database, const Definition &definition);

    std::vector<StoredRow> read(const Record &arguments);
    StoredRow insert(const Record &values);
    StoredRow update(const StoredRow &stored, const Record &values);
    void remove(const StoredRow &stored);

private:
    Record identity(const StoredRow &stored) const;

    Database &database;
    const Definition &definition;
    QString table;
    QString row_id;
    std::vector<qsizetype> key_columns;
    QString where_identity;
    QString insert_sql;
};
