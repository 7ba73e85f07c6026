#pragma once

#include "platform/ui/controls.h"
#include "platform/workbook/writer.h"

namespace excel {

// What one kind of export brings to the steps that all of them share.
struct Export {
    QString file_name;                          // offered in the save dialog
    std::function<bool()> checks;               // if given, false ends the export
    std::function<bool(workbook::Book &)> fill; // false ends the export, and has said why
    QString completion;                         // the last notice
    Label *status = nullptr;                    // if given, announces the filling
};

// Fills a copy of the template workbook and stores it where the user chooses. The chosen file is replaced only by a
// complete workbook: after any stop it is as it was.
void copy_template(const Export &job);

// An export of nothing but headings, into row 1 of the template's first sheet.
void export_headings(const QString &file_name, const QStringList &headings, const QString &completion);

// Writes the values side by side from column 1 on.
template <typename Values>
void write_row(workbook::Sheet &sheet, int row, const Values &values) {
    for (int column = 1; const auto &value : values) sheet.set(row, column++, value);
}

} // namespace excel
