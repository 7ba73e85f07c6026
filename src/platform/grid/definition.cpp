/*
 * Builds the query behind a grid from its definition. Columns are selected in definition order,
 * which lets callers match results to columns by position.
 */
#include "platform/grid/definition.h"

#include "platform/db/sql.h"

#include <algorithm>

Column &Definition::column(const QString &name) {
    // For an unknown name the index equals the size, so `at` throws.
    return columns.at(std::ranges::find(columns, name, &Column::name) - columns.begin());
}

QString Definition::select(const QString &more) const {
    QStringList names;
    for (const Column &column : columns) names += column.stored_name();
    if (!more.isEmpty()) names += more;
    return (distinct ? "SELECT DISTINCT " : "SELECT ") + quoted_list(names) + " FROM " + quoted(table) +
           (where.isEmpty() ? "" : " WHERE " + where);
}

std::vector<Column> columns_named(const QStringList &names, ColumnType type) {
    std::vector<Column> columns;
    for (const QString &name : names) columns.push_back({.name = name, .type = type});
    return columns;
}
