// dump-cells FILE: the first sheet's non-empty cells, one JSON array a line: [row, column, kind, value].

#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/workbook/reader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

using workbook::Kind;

namespace {

// A whole number has the digits of its text.
QJsonValue json_number(const Value &number) {
    // Going through the text to a 64-bit integer keeps 430102200808081234 intact, where a double
    // would round it. Fractions, and whole numbers that parse_whole refuses, are written as
    // doubles. The value must be a number, since the last case dereferences number() unchecked.
    const auto whole = number.whole() ? parse_whole(number.text()) : std::nullopt;
    return whole ? QJsonValue(*whole) : QJsonValue(*number.number());
}

QJsonArray describe(workbook::Position position, const workbook::Cell &cell) {
    const auto line = [&](const char *kind, const QJsonValue &value) {
        return QJsonArray{position.row, position.column, kind, value};
    };
    const Value &value = cell.value;
    switch (cell.kind) {
    case Kind::number: return line("number", json_number(value));
    case Kind::date: return line("date", value.date()->toString(Qt::ISODate));
    // The reader hands over a boolean as text, so anything other than TRUE becomes false.
    case Kind::boolean: return line("bool", value == "TRUE");
    case Kind::error: return line("error", value.text());
    // There is no result to give, so the value is JSON null.
    case Kind::uncalculated: return line("uncalculated", QJsonValue());
    default: return line("text", value.text());
    }
}

} // namespace

int main(int argc, char **argv) {
    const QCoreApplication application(argc, argv);
    // Exit code 2 means a wrong call, 1 a file that could not be read.
    if (argc != 2) {
        std::cerr << "usage: dump-cells FILE\n";
        return 2;
    }
    try {
        // Taken from Qt rather than argv, so that the file name arrives already decoded as a
        // QString.
        for (const auto &[position, cell] : workbook::read_first_sheet(QCoreApplication::arguments().at(1)))
            std::cout << QJsonDocument(describe(position, cell)).toJson(QJsonDocument::Compact).constData() << '\n';
    } catch (const Error &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
