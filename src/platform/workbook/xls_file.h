#pragma once

#include "platform/workbook/container.h"
#include "platform/workbook/dates.h"
#include "platform/workbook/records.h"

namespace workbook {

inline constexpr auto workbook_stream = "Workbook";

struct Tab {
    QString name;
    bool is_worksheet; // not a chart or a macro sheet
    std::size_t offset;
};

// The workbook stream of an .xls, with what its first substream, the globals, says about all sheets.
struct XlsFile {
    explicit XlsFile(const Container &container);
    XlsFile(const XlsFile &) = delete; // records point into the stream

    Records sheet(std::size_t tab) const { return read_substream(stream, tabs[tab].offset); }

    Bytes stream;
    Records globals;
    std::vector<Tab> tabs;
    std::size_t first_worksheet = 0;
    std::size_t active_tab = 0;
    std::vector<QString> strings;
    FormatCodes format_codes;
    DateStyles dates;
};

} // namespace workbook
