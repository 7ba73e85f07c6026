#pragma once

#include "platform/value/value.h"

// What a table column holds, and how that is spelled in SQL.
struct ColumnType {
    enum Kind { text, whole, number, date };

    Kind kind = text;
    int length = 0;   // text: at most this many characters; 0 for no limit
    int decimals = 0; // number: kept to this many decimals; 0 for all

    static ColumnType from_declaration(const QString &declared);
    // The column as it stands in CREATE TABLE, with the check that refuses a text that is too long.
    QString declaration(const QString &column) const;

    // The value as this type holds it, or nothing if it is not of this kind. Null fits every type.
    std::optional<Value> convert(const Value &value) const;
    bool is_too_long(const Value &value) const;
};
