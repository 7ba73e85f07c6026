#pragma once

#include "platform/db/database.h"
#include "platform/grid/definition.h"

// A row as the database holds it.
struct StoredRow {
    Value row_id; // of a distinct row: null, or the list that `pin` has made
    Record values;
};

// The SQL behind a definition: reads its rows, and writes each change to exactly the row that was read.
class TableAccess {
public:
    TableAccess(Database &database, const Definition &definition);

    std::vector<StoredRow> read(const Record &arguments);
    StoredRow insert(const Record &values);
    // Notes which stored rows a distinct row stands for, before the update of another can give more rows its key.
    void pin(StoredRow &stored);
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
