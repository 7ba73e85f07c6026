#pragma once

#include "platform/db/column_type.h"

#include <QStringList>

#include <functional>

#include <vector>

// A cell shown as a check box. Any value but `on` shows unticked.
struct Tick {
    Value on;
    Value off;
    QString label;
};

// One of the radio buttons that share a cell.
struct Choice {
    QString label;
    Value value;
};

struct Column {
    QString name;
    QString heading; // the name, unless given
    QString source;  // the table column behind it: the name, unless given
    ColumnType type; // a definition with a table takes it from there

    int width = 0; // in layout units; 0 to fit the content
    bool hidden = false;
    bool read_only = false; // within an editable definition
    bool masked = false;
    std::function<bool(const Value &)> stands_for_nothing; // a masked value that is shown as an empty cell
    int shown_decimals = 0;                                // 0 for as many as the number has
    std::optional<Tick> tick;
    std::vector<Choice> choices;

    const QString &title() const { return heading.isEmpty() ? name : heading; }
    const QString &stored_name() const { return source.isEmpty() ? name : source; }
};

// What a grid holds: where its rows come from, where its changes go and how it is shown.
struct Definition {
    QString table; // empty for a grid that only the program fills
    std::vector<Column> columns;
    QString where; // a condition, with a ? for each retrieval argument
    bool distinct = false;
    // What a stored row must still hold to be written to. A distinct row stands for all rows with its key.
    QStringList key;
    QString sort;          // such as "班级 A,总分 D"
    bool editable = false; // by the user

    Column &column(const QString &name);
    // The query of the columns, followed by `more`. It has no order.
    QString select(const QString &more = {}) const;
};

std::vector<Column> columns_named(const QStringList &names, ColumnType type = {});
