#include "platform/ui/grid_table.h"

#include "platform/ui/commands.h"
#include "platform/ui/in_view.h"
#include "platform/ui/layout.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <ranges>

namespace {

constexpr int cell_padding = 18;
constexpr int narrowest_column = 64;
constexpr int widest_column = 420;
constexpr int measured_rows = 100;

bool is_enter(const QKeyEvent &key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool is_tab(const QKeyEvent &key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// A heading that would stand beyond the edge of the table, or of the window that scrolls, over a column that only
// partly shows, is centred over the part that shows, if it fits there.
class Headings : public QHeaderView {
public:
    explicit Headings(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

private:
    void paintSection(QPainter *painter, const QRect &place, int section) const override {
        const QRect shown = place & viewport()->visibleRegion().boundingRect();
        const int width = fontMetrics().horizontalAdvance(model()->headerData(section, orientation()).toString());
        const int left = place.center().x() - width / 2, right = left + width;
        const bool is_cut = left < shown.left() || right > shown.right();
        const bool fits = shown.width() >= width + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        QHeaderView::paintSection(painter, is_cut && fits ? shown : place, section);
    }
};

} // namespace

GridTable::GridTable(GridView &grid, QWidget *parent) : QTableView(parent), grid(grid), cells(grid), delegate(grid) {
    setHorizontalHeader(new Headings(this));
    // Scrolling moves what has been painted, and a heading that follows its column has to be painted anew.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, horizontalHeader()->viewport(),
            qOverload<>(&QWidget::update));
    style_table(*this);
    setModel(&cells);
    setItemDelegate(&delegate);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    delegate.on_key = [this](const QKeyEvent &key) { return handle_key(key); };
    refresh.setSingleShot(true);
    connect(&refresh, &QTimer::timeout, this, [this] {
        cells.announce_cells();
        widen_columns();
    });
}

GridTable::~GridTable() {
    following = true;
    cancel_editing();
    delete frozen;
}

void GridTable::show_columns() {
    const QScopedValueRollback quiet(following, true);
    cancel_editing();
    cells.announce_columns();
    for (int i = 0; const Column &column : grid.columns()) {
        const int fitting = std::max(narrowest_column, fontMetrics().horizontalAdvance(column.title()) + cell_padding);
        setColumnHidden(i, false);
        setColumnWidth(i, column.width ? pixels_across(column.width) : fitting);
        setColumnHidden(i++, column.hidden);
    }
}

void GridTable::show_rows() {
    const QScopedValueRollback quiet(following, true);
    cancel_editing();
    cells.announce_rows();
    place_cursor(currentIndex().column());
    show_highlights();
    show_cells();
}

void GridTable::show_cells() {
    if (refresh.isActive()) return;
    refresh.start(0);
    viewport()->update();
}

void GridTable::show_cursor(int column) {
    if (following) return;
    place_cursor(column);
    scrollTo(currentIndex());
}

void GridTable::place_cursor(int column) {
    if (!grid.current() || grid.columns().empty()) return;
    if (column < 0) column = std::ranges::find(grid.columns(), false, &Column::hidden) - grid.columns().begin();
    const QScopedValueRollback quiet(following, true);
    selectionModel()->setCurrentIndex(cells.index(*grid.current(), column), QItemSelectionModel::NoUpdate);
}

void GridTable::show_highlights() {
    QItemSelection lit;
    for (const int row : grid.highlighted()) lit.select(cells.index(row, 0), cells.index(row, cells.columnCount() - 1));
    if (lit != selectionModel()->selection()) selectionModel()->select(lit, QItemSelectionModel::ClearAndSelect);
}

// Columns only grow, so that they neither jump about nor undo a width that the user has widened.
void GridTable::widen_columns() {
    const int step = std::max(1, cells.rowCount() / measured_rows);
    for (int column = 0; column < cells.columnCount(); ++column) {
        if (isColumnHidden(column) || grid.columns()[column].width) continue;
        const auto text = [&](int row) { return cells.index(row, column).data().toString(); };
        QString longest = grid.current() ? text(*grid.current()) : QString();
        for (int row = 0; row < cells.rowCount(); row += step)
            if (const QString other = text(row); other.toUtf8().size() > longest.toUtf8().size()) longest = other;
        const int fitting = std::min(widest_column, fontMetrics().horizontalAdvance(longest) + cell_padding);
        if (fitting > columnWidth(column)) setColumnWidth(column, fitting);
    }
}

void GridTable::freeze_first_column() {
    if (!frozen) frozen = new FrozenColumn(*this);
}

// Within the table, and within its window if that scrolls.
void GridTable::scrollTo(const QModelIndex &index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    if (frozen) frozen->uncover(index);
    bring_into_view(*viewport(), visualRect(index));
}

bool GridTable::finish_editing() {
    const auto editing = delegate.editing;
    if (!editing.editor) return true;
    QGuiApplication::inputMethod()->commit();
    const bool has_new_text = editing.has_new_text();
    const QString text = editing.editor->text();
    cancel_editing(); // first, so that a handler finds nothing left to accept
    return !has_new_text || cells.setData(editing.index, text, Qt::EditRole);
}

void GridTable::cancel_editing() {
    closeEditor(delegate.editing.editor, QAbstractItemDelegate::NoHint);
}

void GridTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint) {
    if (!editor || editor != delegate.editing.editor) return;
    delegate.editing = {};
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridTable::follow_cursor(int row) {
    const QScopedValueRollback quiet(following, true);
    grid.set_current(row);
}

void GridTable::choose_row(int row) {
    if (row >= grid.count()) return;
    follow_cursor(row);
    if (grid.on_row_chosen) run_step([&] { grid.on_row_chosen(row); });
}

bool GridTable::takes_input(int column) const {
    return grid.is_editable(column) && !isColumnHidden(column);
}

// The keys that leave a cell, whether or not it is being typed into. A refused text keeps the cursor in its cell.
bool GridTable::handle_key(const QKeyEvent &key) {
    if (!is_tab(key) && !is_enter(key) && key.key() != Qt::Key_Up && key.key() != Qt::Key_Down) return false;
    if (!finish_editing()) return true;
    const int step = key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Up ? -1 : 1;
    const QModelIndex cursor = currentIndex();
    if (is_tab(key) && (key.modifiers() & Qt::ControlModifier))
        focusNextPrevChild(step > 0);
    else if (is_tab(key))
        tab(step);
    else if (cursor.isValid() && is_enter(key) && !takes_input(cursor.column()))
        choose_row(cursor.row());
    else if (const QModelIndex next = cursor.siblingAtRow(cursor.row() + step); next.isValid())
        setCurrentIndex(next);
    return true;
}

// On to the next cell that takes input, and out of the grid after the last.
void GridTable::tab(int step) {
    const int width = cells.columnCount(), start = currentIndex().row() * width + currentIndex().column();
    for (int cell = start + step; currentIndex().isValid() && std::abs(cell - start) <= width; cell += step)
        if (cell >= 0 && cell < cells.rowCount() * width && takes_input(cell % width))
            return setCurrentIndex(cells.index(cell / width, cell % width));
    focusNextPrevChild(step > 0);
}

bool GridTable::event(QEvent *event) {
    // Tab never gets as far as keyPressEvent.
    if (event->type() == QEvent::KeyPress && handle_key(*static_cast<QKeyEvent *>(event))) return true;
    return QTableView::event(event);
}

void GridTable::keyPressEvent(QKeyEvent *event) {
    const QModelIndex cursor = currentIndex();
    const bool is_space = event->key() == Qt::Key_Space && cursor.isValid();
    if (is_space && !takes_input(cursor.column())) return choose_row(cursor.row());
    if (is_space && open_editor()) return; // without typing the blank, which would wipe the cell
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) return type_over({});
    QTableView::keyPressEvent(event);
}

// Only the first word of a cell comes here; after it the editor has the focus.
void GridTable::inputMethodEvent(QInputMethodEvent *event) {
    const bool is_composed = event->preeditString().isEmpty();
    const QString word = event->commitString();
    // Qt would drop a word that was composed in a pop-up of the input method's own.
    if (is_composed && !word.isEmpty() && !delegate.editing.editor) return type_over(word);
    QTableView::inputMethodEvent(event);
    if (is_composed && word.isEmpty()) cancel_editing(); // given up, after the composing had wiped the editor
}

// Nothing for a cell that takes no text.
QLineEdit *GridTable::open_editor() {
    edit(currentIndex(), AllEditTriggers, nullptr);
    return delegate.editing.editor;
}

void GridTable::type_over(const QString &text) {
    QLineEdit *editor = open_editor();
    if (!editor) return;
    editor->setText(text);
    editor->setModified(true);
}

void GridTable::mousePressEvent(QMouseEvent *event) {
    if (!finish_editing()) return;
    const QModelIndex clicked = indexAt(event->position().toPoint());
    {
        const QScopedValueRollback quiet(following, true);
        QTableView::mousePressEvent(event);
    }
    if (clicked.isValid()) choose_row(clicked.row());
}

void GridTable::showEvent(QShowEvent *event) {
    QTableView::showEvent(event);
    repaint_on_scrolling(*horizontalHeader()->viewport()); // its headings follow the part of the window that shows
}

void GridTable::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    if (delegate.editing.editor) delegate.editing.editor->setFocus();
}

void GridTable::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    const int row = currentIndex().row();
    if (following || row < 0 || row == grid.current()) return;
    if (grid.keys_choose_rows)
        choose_row(row);
    else
        follow_cursor(row);
}

// Qt's type-ahead would take a key typed into a cell that takes no input as a row to jump to, and the next key typed
// would change that row.
void GridTable::keyboardSearch(const QString &search) {
    const auto columns = std::views::iota(0, cells.columnCount());
    if (std::ranges::none_of(columns, [this](int column) { return grid.is_editable(column); }))
        QTableView::keyboardSearch(search);
}
