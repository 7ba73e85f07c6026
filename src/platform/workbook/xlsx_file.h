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
};

// The text of the current element, with characters that XML cannot hold (_x000D_) restored.
QString read_plain_text(XmlPart &xml);
// The text of a shared or inline string: all its runs, without the phonetic guides.
QString read_rich_text(XmlPart &xml);

} // namespace workbook
