#include "platform/workbook/sheet.h"

#include "platform/value/text.h"

#include <algorithm>
#include <cmath>

namespace workbook {
namespace {

constexpr qint64 first_with_exponent = 100'000'000'000; // in the General format
constexpr qint64 first_inexact = 1'000'000'000'000'000;

bool is_below(qint64 whole, qint64 bound) {
    return -bound < whole && whole < bound;
}

StoredCell number_cell(double number, quint16 style) {
    require(std::isfinite(number), "数值超出范围，无法写入工作簿。");
    return {Id::number, style, pack(number)};
}

// The room that a value needs in order not to show as ### or with an exponent. Texts and fractions need none.
qsizetype digits_needed(const Value &value) {
    if (value.get_if<QDate>()) return QStringView(u"yyyy/mm/dd").size();
    const auto whole = value.get_if<QString>() ? std::nullopt : value.whole();
    return whole ? std::ssize(std::to_string(*whole)) : 0;
}

bool is_column_place(const Record &record) {
    return record.id == Id::col_info || record.id == Id::dimensions;
}

// The first record of the cell table or, in a sheet without one, of what has to come after it.
bool is_table_place(const Record &record) {
    constexpr Id later[] = {Id::drawing,       Id::object,      Id::note,   Id::pivot_view,
                            Id::consolidation, Id::merge_cells, Id::window2};
    return CellTable::covers(record.id) || std::ranges::count(later, record.id) > 0;
}

} // namespace

Sheet::Sheet(Records sheet, StringTable &strings, Styles &styles)
    : records(std::move(sheet)), strings(strings), styles(styles), columns(records, styles.plain()), cells(records) {}

void Sheet::set(int row, int column, const Value &value) {
    require(row >= 1 && row <= max_rows, "一个工作表最多只能有 65536 行。");
    require(column >= 1 && column <= max_columns, "一个工作表最多只能有 256 列。");
    const Position position{row, column};
    if (value.is_empty()) return cells.clear(position);
    cells.put(position, encode(value, styles.usable(cells.style(position).value_or(columns.style(column)))));
    if (const qsizetype digits = digits_needed(value)) columns.make_room(column, digits);
}

Bytes Sheet::substream() const {
    const auto dimensions = std::ranges::find(records, Id::dimensions, &Record::id);
    const auto table_place = std::find_if(dimensions, records.end(), is_table_place);
    require(table_place != records.end());
    auto column_place = std::ranges::find(records.begin(), dimensions, Id::def_col_width, &Record::id);
    column_place = column_place != dimensions ? column_place + 1 : std::ranges::find_if(records, is_column_place);

    Bytes stream;
    for (auto record = records.begin(); record != records.end(); ++record) {
        if (record == column_place) columns.write(stream);
        if (record == dimensions) cells.write_dimensions(stream);
        if (record == table_place) cells.write(stream);
        if (!is_column_place(*record) && !CellTable::covers(record->id)) stream += record->raw;
    }
    return stream;
}

StoredCell Sheet::encode(const Value &value, quint16 style) {
    if (const auto *text = value.get_if<QString>()) return text_cell(*text, style);
    if (const auto *date = value.get_if<QDate>()) return date_cell(*date, style);
    const double number = *value.number();
    const auto whole = value.whole();
    if (!whole || is_below(*whole, first_with_exponent)) return number_cell(number, styles.for_number(style));
    if (is_below(*whole, first_inexact)) return number_cell(number, styles.for_long_number(style));
    return text_cell(value.text(), style);
}

StoredCell Sheet::text_cell(const QString &text, quint16 style) {
    return {Id::label_sst, style, pack(strings.index_of(text))};
}

StoredCell Sheet::date_cell(QDate date, quint16 style) {
    const auto day = day_number(date, styles.date_system());
    return day ? number_cell(*day, styles.for_date(style)) : text_cell(date_text(date), style);
}

} // namespace workbook
