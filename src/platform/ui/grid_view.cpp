/*
 * Passes a grid's requests on to its table widget and decides what becomes of a value typed into a
 * cell. Typed input arrives in enter(), which converts it, stores it and reports it, or hands it
 * to refuse(). In the other direction, changed() answers a change in the grid's data with the
 * matching call on the table.
 */
#include "platform/ui/grid_view.h"

#include "platform/ui/boxes.h"
#include "platform/ui/commands.h"
#include "platform/ui/grid_table.h"

namespace {

QString kind_name(ColumnType::Kind kind) {
    return kind == ColumnType::whole ? "整数" : kind == ColumnType::date ? "日期" : "数字";
}

} // namespace

GridView::GridView(Database &database, QWidget *parent)
    : Grid(database), table(std::make_unique<GridTable>(*this, parent)) {}

// Defined here because the header only declares GridTable, and unique_ptr needs the complete type
// to delete it.
GridView::~GridView() = default;

void GridView::highlight_chosen_rows() {
    // Replaces a handler set earlier in on_row_chosen.
    on_row_chosen = [this](int row) { highlight({row}); };
}

void GridView::select(int row) {
    set_current(row);
    highlight({row});
}

void GridView::focus_cell(int row, const ColumnRef &column) {
    // show_cursor() is given only a column, so the row has to be made current first.
    set_current(row);
    table->show_cursor(position(column));
    table->setFocus();
}

void GridView::freeze_first_column() {
    table->freeze_first_column();
}

bool GridView::accept_text() {
    return table->finish_editing();
}

QWidget &GridView::widget() const {
    return *table;
}

bool GridView::enter(int row, int position, const Value &typed) {
    bool accepted = false;
    run_step([&] {
        const Column column = columns().at(position);
        // Spaces alone become null in a number or date column, but go to convert() as typed in a
        // text column.
        const bool is_blank =
            typed.is_empty() || (column.type.kind != ColumnType::text && typed.text().trimmed().isEmpty());
        const auto value = column.type.convert(is_blank ? Value() : typed);
        if (!value) return refuse(column, typed);
        const Entry entry{row, column.name, *value};
        // Typing the value that is already there is accepted, but stores nothing and runs neither
        // callback.
        if (*value != at(row, position)) {
            // Returning here leaves `accepted` false and the old value in place.
            if (may_enter && !may_enter(entry)) return;
            set(row, position, *value);
            if (on_entered) on_entered(entry);
        }
        accepted = true;
    });
    return accepted;
}

void GridView::refuse(const Column &column, const Value &typed) const {
    if (const QString hint = type_hint ? type_hint(column.name) : QString(); !hint.isEmpty())
        return notify("提示", hint);
    warn("输入错误",
         QString("“%1”只能输入%2，不能是“%3”。").arg(column.title(), kind_name(column.type.kind), typed.text()));
}

void GridView::changed(Change change) {
    switch (change) {
    case Change::columns: return table->show_columns();
    case Change::rows: return table->show_rows();
    case Change::order: return table->scrollToTop();
    case Change::cells: return table->show_cells();
    // Hands the table its own present column, so the cursor keeps to that column.
    case Change::cursor: return table->show_cursor(table->currentIndex().column());
    case Change::highlight: return table->show_highlights();
    }
}

void GridView::point_at(int row, int column) {
    select(row);
    table->show_cursor(column);
}
