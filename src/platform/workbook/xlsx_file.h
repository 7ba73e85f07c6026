#pragma once

#include "platform/workbook/dates.h"
#include "platform/workbook/xml_part.h"

namespace workbook {

// What an .xlsx says about all its sheets, and where its first worksheet is.
struct XlsxFile {
    explicit XlsxFile(const Container &container);

    QString first_worksheet;
    std::vector<QString> strings;
    DateStyles dates;
    // Asked of the program that opens it: the results stored with its formulas are placeholders, such as 0.
    bool calculates_on_load = false;
};

// The text of the current element, with characters that XML cannot hold (_x000D_) restored.
QString read_plain_text(XmlPart &xml);
// The text of a shared or inline string: all its runs, without the phonetic guides.
QString read_rich_text(XmlPart &xml);

} // namespace workbook
