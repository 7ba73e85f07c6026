#pragma once

#include "platform/workbook/sheet.h"

#include <list>

namespace workbook {

struct AddedSheet {
    AddedSheet(const QString &name, const Records &blank, StringTable &strings, Styles &styles)
        : name(name), sheet(blank, strings, styles) {}

    QString name;
    Sheet sheet;
};

// A template and all that has been written into it.
struct Draft {
    explicit Draft(const Container &container) : file(container) {}

    const XlsFile file;
    StringTable strings{file};
    Styles styles{file};
    std::optional<Sheet> first_worksheet;      // the template's, once it is asked for
    std::list<AddedSheet> added;               // in tab order
    const std::size_t place = file.active_tab; // the template's tab before which they stand
};

// The workbook stream to be saved.
Bytes assemble(const Draft &draft);

} // namespace workbook
