#pragma once

#include "platform/value/value.h"

#include <vector>

// What the checks look at in a row of the roster.
struct RosterRow {
    Value key, number, name, batch, gender, ethnic_group;
};

// A student of the batch whom the roster does not list: only a repeat of the number concerns it.
struct UnlistedStudent {
    Value key, number;
};

struct RowFault {
    enum Kind {
        identity,     // an error, which names the rows by their keys
        ethnic_group, // a notice, after which the row is scrolled to
        other,        // a notice
    };

    Kind kind;
    QString text;
    std::vector<int> rows;
};

// Each reports the first fault of the first row that has one. A repeated number is the fault of its first row, and a
// listed row's number may repeat an unlisted student's too; an unlisted student's rows are not among the fault's rows.
std::optional<RowFault> first_fault_before_save(const std::vector<RosterRow> &rows,
                                                const std::vector<UnlistedStudent> &unlisted = {});
std::optional<RowFault> first_fault_before_distribution(const std::vector<RosterRow> &rows);

// What to say about a value that has just been typed, if anything. The value stays all the same.
QString field_warning(const QString &column, const Value &value, const QString &batch);
// What to say about a text that the column's type cannot hold, if the grid's own words will not do.
QString type_hint(const QString &column);
