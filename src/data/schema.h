#pragma once

#include "platform/db/database.h"

#include <QStringList>

// Makes all tables in an empty database. The caller commits.
void create_tables(Database &database);
// The first table that the database lacks.
std::optional<QString> missing_table(Database &database);

// The columns that every student has, from 主键 to 总分; the scores follow them.
QStringList fixed_student_columns();
// The type of a column of the students' table; any column that is not built in is a score.
ColumnType student_column_type(const QString &column);
// Whether the table is made with a column of this name, which therefore no subject or ethnic group can have.
bool is_built_in_column(const QString &table, const QString &column);
