#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

// What one cell of a table, a grid or a workbook holds: nothing (null), a whole number, a fractional number, a text
// or a date.
class Value {
public:
    Value() = default;
    template <std::integral Whole>
    Value(Whole whole) : held(static_cast<qint64>(whole)) {}
    Value(double number) : held(number) {}
    Value(QString text) : held(std::move(text)) {}
    Value(const char *text) : held(QString::fromUtf8(text)) {}
    Value(QDate date) : held(date) {}
    template <typename T>
    Value(const std::optional<T> &maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    bool is_null() const { return std::holds_alternative<std::monostate>(held); }
    // Null or the empty text.
    bool is_empty() const;

    // The content if it is exactly a T (qint64, double, QString or QDate), otherwise nullptr.
    template <typename T>
    const T *get_if() const {
        return std::get_if<T>(&held);
    }

    // The content as people write it: "" for null, no ".0" or exponent on a whole number, dates as yyyy/mm/dd.
    QString text() const;
    // The next three also read a text, and give nothing where the content is not of that kind.
    std::optional<qint64> whole() const;
    std::optional<double> number() const;
    std::optional<QDate> date() const;
    qint64 whole_or_zero() const { return whole().value_or(0); }

    friend bool operator==(const Value &left, const Value &right);
    // Null is lowest, then numbers by size, dates by time and texts by code point.
    friend std::weak_ordering operator<=>(const Value &left, const Value &right);

private:
    int rank() const;

    std::variant<std::monostate, qint64, double, QString, QDate> held;
};

// One row of values. Copies share their content until one of them is written to.
using Record = QList<Value>;
