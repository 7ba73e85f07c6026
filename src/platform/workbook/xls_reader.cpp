#include "platform/workbook/xls_reader.h"

#include "platform/workbook/cell_records.h"
#include "platform/workbook/xls_file.h"

#include <bit>

namespace workbook {
namespace {

// An RK is 30 bits of a whole number or of a double, perhaps in hundredths.
double rk_number(qint32 rk) {
    constexpr qint32 in_hundredths = 1, is_whole = 2;
    const double number = rk & is_whole ? rk >> 2 : std::bit_cast<double>(quint64(rk & ~3) << 32);
    return rk & in_hundredths ? number / 100 : number;
}

Cell error_cell(quint8 code) {
    switch (code) {
    case 0x00: return {Kind::error, "#NULL!"};
    case 0x07: return {Kind::error, "#DIV/0!"};
    case 0x0F: return {Kind::error, "#VALUE!"};
    case 0x17: return {Kind::error, "#REF!"};
    case 0x1D: return {Kind::error, "#NAME?"};
    case 0x24: return {Kind::error, "#NUM!"};
    default: return {Kind::error, "#N/A"};
    }
}

Cell boolean_or_error(RecordReader content) {
    const auto code = content.next<quint8>();
    return content.next<quint8>() ? error_cell(code) : boolean_cell(code);
}

// A result that is no number is marked in the top two bytes of the double.
Cell formula_result(ByteView result, quint16 style, const DateStyles &dates) {
    enum : quint8 { text, boolean, error, empty_text };
    if (field<quint16>(result, 6) != 0xFFFF) return dates.cell(field<double>(result, 0), style);
    switch (field<quint8>(result, 0)) {
    case text: // a record of its own follows with the text
    case empty_text: return {Kind::text, ""};
    case boolean: return boolean_cell(field<quint8>(result, 2));
    case error: return error_cell(field<quint8>(result, 2));
    default: throw Error(fault::damaged);
    }
}

Cell shared_text(std::size_t index, const XlsFile &file) {
    require(index < file.strings.size());
    return {Kind::text, file.strings[index]};
}

Cell decode(CellRecord cell, const XlsFile &file) {
    switch (cell.id) {
    case Id::label_sst: return shared_text(cell.content.next<quint32>(), file);
    case Id::label:
    case Id::rich_label: return {Kind::text, cell.content.text()};
    case Id::number: return file.dates.cell(cell.content.next<double>(), cell.style);
    case Id::rk: return file.dates.cell(rk_number(cell.content.next<qint32>()), cell.style);
    case Id::bool_err: return boolean_or_error(cell.content);
    case Id::formula: return formula_result(cell.content.take(sizeof(double)), cell.style, file.dates);
    default: return {};
    }
}

} // namespace

Cells read_xls(const Container &container) {
    const XlsFile file(container);
    Cells cells;
    std::optional<Position> last_formula;
    for (const Record &record : file.sheet(file.first_worksheet)) {
        if (record.id == Id::string && last_formula)
            cells.put(*last_formula, {Kind::text, RecordReader(record).text()});
        if (!holds_cells(record.id)) continue;
        for_each_cell(record, [&](const CellRecord &cell) {
            cells.put(cell.position, decode(cell, file));
            last_formula = cell.id == Id::formula ? std::optional(cell.position) : std::nullopt;
        });
    }
    return cells;
}

} // namespace workbook
