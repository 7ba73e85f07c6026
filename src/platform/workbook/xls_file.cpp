#include "platform/workbook/xls_file.h"

#include "platform/workbook/record_reader.h"

#include <algorithm>

namespace workbook {
namespace {

Bytes read_stream(const Container &container) {
    require(!container.has("EncryptedPackage"), fault::encrypted);
    if (!container.has(workbook_stream)) throw Error(container.has("Book") ? fault::too_old : fault::foreign);
    Bytes stream = container.read(workbook_stream);
    require(Id{field<quint16>(stream, 0)} == Id::bof);
    require(field<quint16>(stream, header_size) == biff8, fault::too_old);
    return stream;
}

Tab read_tab(RecordReader reader) {
    const auto offset = reader.next<quint32>();
    reader.next<quint8>(); // whether it is hidden
    const bool is_worksheet = reader.next<quint8>() == 0;
    return {reader.text<quint8>(), is_worksheet, offset};
}

std::vector<QString> read_strings(RecordReader reader) {
    reader.take(8); // the counts, which not every program gets right
    std::vector<QString> strings;
    while (!reader.at_end()) {
        require(strings.size() < Cells::max_count, fault::too_large);
        strings.push_back(reader.text_of_length(reader.next<quint16>())); // strictly: new texts go on after these
    }
    return strings;
}

FormatCodes::value_type read_format(RecordReader reader) {
    return {reader.next<quint16>(), reader.text()};
}

} // namespace

XlsFile::XlsFile(const Container &container) : stream(read_stream(container)), globals(read_substream(stream)) {
    auto date_system = DateSystem::from_1900;
    std::vector<int> format_of_style;
    for (const Record &record : globals) {
        switch (record.id) {
        case Id::file_pass: throw Error(fault::encrypted);
        case Id::bound_sheet: tabs.push_back(read_tab(RecordReader(record))); break;
        case Id::window1: active_tab = field<quint16>(record.body(), 10); break;
        case Id::sst: strings = read_strings(RecordReader(record)); break;
        case Id::format: format_codes.insert(read_format(RecordReader(record))); break;
        case Id::xf: format_of_style.push_back(field<quint16>(record.body(), 2)); break;
        case Id::date_1904:
            if (field<quint16>(record.body(), 0)) date_system = DateSystem::from_1904;
            break;
        default: break;
        }
    }
    dates = DateStyles(date_system, format_codes, format_of_style);
    first_worksheet = std::ranges::find(tabs, true, &Tab::is_worksheet) - tabs.begin();
    require(first_worksheet < tabs.size(), fault::no_worksheet);
    if (active_tab >= tabs.size()) active_tab = first_worksheet;
}

} // namespace workbook
