/*
 * Translates between column types as SQL declares them and the kinds used here, and converts
 * values to a column's kind. The size that declaration writes is the one that from_declaration
 * reads back.
 */
#include "platform/db/column_type.h"

#include "platform/db/sql.h"
#include "platform/value/text.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Keeps a failed conversion apart from an empty value: convert passes null on as null, while a
// null that comes out of a conversion becomes nothing.
std::optional<Value> present(Value value) {
    return value.is_null() ? std::nullopt : std::optional(std::move(value));
}

} // namespace

ColumnType ColumnType::from_declaration(const QString &declared) {
    // Takes the number before the closing bracket: 20 from VARCHAR(20), 2 from DOUBLE(15,2).
    // Without a size the capture is empty and toInt gives 0, meaning no limit.
    static const QRegularExpression last_size(R"((\d+)\s*\))");
    const QString name = declared.toUpper();
    const int size = last_size.match(name).capturedView(1).toInt();
    if (name.contains("INT")) return {whole};
    if (name.contains("DATE")) return {date};
    if (name.contains("REAL") || name.contains("DOUBLE")) return {.kind = number, .decimals = size};
    return {.kind = text, .length = size};
}

QString ColumnType::declaration(const QString &column) const {
    const QString name = quoted(column), limit = QString::number(length);
    switch (kind) {
    case whole: return name + " INTEGER";
    case date: return name + " DATE";
    // Not DECIMAL, which stores 500.0 as an integer and then divides whole numbers.
    case number: return name + (decimals ? QString(" DOUBLE(15,%1)").arg(decimals) : " REAL");
    case text: break;
    }
    // SQLite does not enforce the length in VARCHAR(20), so the CHECK does it.
    return name + (length ? QString(" VARCHAR(%1) CHECK (length(%2) <= %1)").arg(limit, name) : " TEXT");
}

std::optional<Value> ColumnType::convert(const Value &value) const {
    if (value.is_null()) return value;
    switch (kind) {
    case text: return Value(value.text());
    case whole: return present(value.whole());
    case date: return present(parse_date(value.text())); // by its text: the number 20080808 is a date too
    case number: break;
    }
    const auto amount = value.number();
    if (!amount || !std::isfinite(*amount)) return {};
    return Value(decimals ? round_to(*amount, decimals) : *amount);
}

bool ColumnType::is_too_long(const Value &value) const {
    return length > 0 && character_count(value.text()) > length;
}
