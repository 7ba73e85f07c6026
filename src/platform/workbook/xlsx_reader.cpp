#include "platform/workbook/xlsx_reader.h"

#include "platform/value/text.h"
#include "platform/workbook/xlsx_file.h"

#include <cmath>

namespace workbook {
namespace {

constexpr Position last_position{1'048'576, 16'384};

// "AB12"
Position parse_reference(QStringView reference) {
    int column = 0;
    for (; !reference.isEmpty() && reference[0].isLetter(); reference = reference.sliced(1)) {
        const int letter = reference[0].toUpper().unicode() - u'A' + 1;
        require(letter <= 26 && column <= last_position.column);
        column = column * 26 + letter;
    }
    return {reference.toInt(), column};
}

Position checked(Position position) {
    require(position.row >= 1 && position.row <= last_position.row);
    require(position.column >= 1 && position.column <= last_position.column);
    return position;
}

// The cells of array formulas, each a range such as "A1:C9" that only its first cell shows the formula of. Ranges never
// overlap, so of those that reach down to the current row, one is found by its first column.
class ArrayRanges {
public:
    void add(const QString &range) {
        const Position one = checked(parse_reference(range.section(u':', 0, 0)));
        const Position other = range.contains(u':') ? checked(parse_reference(range.section(u':', 1))) : one;
        const Position first{std::min(one.row, other.row), std::min(one.column, other.column)};
        const Position last{std::max(one.row, other.row), std::max(one.column, other.column)};
        open.erase(open.lower_bound(first.column), open.upper_bound(last.column)); // ranges that ended above
        open[first.column] = last;
    }

    // Rows are read from the top down.
    bool covers(Position cell) {
        for (auto range = open.upper_bound(cell.column); range != open.begin();) {
            --range;
            if (range->second.row >= cell.row) return cell.column <= range->second.column;
            range = open.erase(range);
        }
        return false;
    }

private:
    std::map<int, Position> open; // the last cell of each range, by its first column
};

// A <c> element as it stands in the file.
struct CellElement {
    QString type;
    std::size_t style = 0;
    std::optional<QString> content;
    bool has_formula = false;
    QString array_range; // of an array formula that it is the first cell of
};

CellElement read_element(XmlPart &xml) {
    CellElement cell{.type = xml.attribute(u"t"), .style = xml.attribute(u"s").toUInt()};
    xml.for_each_child([&] {
        if (xml.is(u"f")) {
            cell.has_formula = true;
            if (xml.attribute(u"t") == u"array") cell.array_range = xml.attribute(u"ref");
        }
        if (xml.is(u"v") && !cell.content) cell.content = read_plain_text(xml);
        if (xml.is(u"is")) cell.content = read_rich_text(xml);
    });
    return cell;
}

Cell number_cell(const QString &digits, std::size_t style, const DateStyles &dates) {
    const auto number = parse_number(digits);
    require(number.has_value());
    if (const auto whole = std::abs(*number) >= 0x1p53 ? parse_whole(digits) : std::nullopt)
        return {Kind::number, *whole};
    return dates.cell(*number, style);
}

Cell shared_text(const QString &digits, const XlsxFile &file) {
    bool ok = false;
    const std::size_t index = digits.toUInt(&ok);
    require(ok && index < file.strings.size());
    return {Kind::text, file.strings[index]};
}

// "2008-08-08T20:00:00Z"; a time of day alone stays the text that it is.
Cell iso_date_cell(const QString &text) {
    const auto date = parse_date(text.section(u'T', 0, 0));
    return date ? Cell{Kind::date, *date} : Cell{Kind::text, text};
}

Cell decode(const CellElement &cell, const XlsxFile &file) {
    // A writer that calculates nothing may store 0 for every result and leave it to the program that opens the file.
    if (cell.has_formula && file.calculates_on_load) return {Kind::uncalculated};
    const QString content = cell.content.value_or(QString());
    if ((cell.type == u"str" || cell.type == u"inlineStr") && cell.content) return {Kind::text, content};
    // A formula that was never calculated must not pass for an empty cell, which ends a list.
    if (content.isEmpty()) return cell.has_formula ? Cell{Kind::uncalculated} : Cell{};
    if (cell.type == u"s") return shared_text(content, file);
    if (cell.type == u"b") return boolean_cell(content == u"1" || content == u"true");
    if (cell.type == u"e") return {Kind::error, content};
    if (cell.type == u"d") return iso_date_cell(content);
    return number_cell(content, cell.style, file.dates);
}

// A row or a cell that does not say where it is follows the one before.
void read_rows(XmlPart &xml, const XlsxFile &file, Cells &cells) {
    Position at;
    ArrayRanges arrays;
    xml.for_each_child(u"row", [&] {
        const QString row = xml.attribute(u"r");
        at = {checked({row.isEmpty() ? at.row + 1 : row.toInt(), 1}).row, 0};
        xml.for_each_child(u"c", [&] {
            const QString reference = xml.attribute(u"r");
            at = checked(reference.isEmpty() ? Position{at.row, at.column + 1} : parse_reference(reference));
            CellElement cell = read_element(xml);
            if (!cell.array_range.isEmpty()) arrays.add(cell.array_range);
            // The others of the range hold the formula too, and what is stored there is their part of its result.
            cell.has_formula = cell.has_formula || arrays.covers(at);
            cells.put(at, decode(cell, file));
        });
    });
}

} // namespace

Cells read_xlsx(const Container &container) {
    const XlsxFile file(container);
    XmlPart xml(container, file.first_worksheet);
    require(xml.is(u"worksheet"));
    Cells cells;
    xml.for_each_child(u"sheetData", [&] { read_rows(xml, file, cells); });
    return cells;
}

} // namespace workbook
