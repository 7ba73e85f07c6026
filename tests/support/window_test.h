#pragma once

#include "support/school.h"

#include <gmock/gmock.h>

#include <QJsonArray>
#include <QJsonObject>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A workbook as a reader that is not ours sees it. Texts are shown in quotes, to tell them from numbers.
class ForeignReading {
public:
    explicit ForeignReading(const QString &path);

    // As "first|*active|last".
    std::string tabs() const;
    std::string rows(const QString &sheet) const;

private:
    QJsonArray sheets;
};

class WindowTest : public testing::Test, public Workplace {
protected:
    // The names of all files in the data folder that are not the program's own.
    std::string stray_files() const;
    // Writes an .xlsx of these rows from row 1 on, as openpyxl or XlsxWriter does, and returns its path. See
    // write_xlsx.py.
    QString openpyxl_file(const QJsonArray &rows) const { return written_xlsx(rows, {}); }
    QString xlsxwriter_file(const QJsonArray &rows) const { return written_xlsx(rows, {"xlsxwriter"}); }
    // A cell of these rows for XlsxWriter: an array formula whose range reaches so many rows down.
    static QJsonObject array_formula(const QString &formula, int rows, bool dynamic = false) {
        return {{"array", formula}, {"rows", rows}, {"dynamic", dynamic}};
    }

private:
    QString written_xlsx(const QJsonArray &rows, const QStringList &writer) const;
};
