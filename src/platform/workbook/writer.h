#pragma once

#include "platform/workbook/sheet.h"
#include "platform/workbook/sheet_name.h"

namespace workbook {

// In one workbook, the template's included.
inline constexpr int max_sheets = 10'000;

// An .xls workbook that starts as a template. Whatever fails throws an Error. Sheets live as long as their book.
class Book {
public:
    // Reads the file wholly and never writes to it.
    explicit Book(const QString &path);
    ~Book();

    // The first worksheet in tab order.
    Sheet &first_sheet();
    // The new sheet stands before the active one and becomes the active one, on which the file opens.
    Sheet &add_sheet(const QString &name);
    // The whole file.
    QByteArray bytes() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace workbook
