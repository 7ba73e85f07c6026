/*
 * Lays a second view with a single visible column over the left edge of a table. Both share one
 * model and one selection model, so values and highlights agree without copying. Signals from the
 * table's scroll bars drive follow_table, which shows or hides the copy, picks its column and fits
 * it to the table. Mouse presses and wheel turns are handed on to the table.
 */
#include "platform/ui/frozen_column.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

void style_table(QTableView &view) {
    view.setSelectionMode(QAbstractItemView::NoSelection); // the selection shows the grid's highlights
    QPalette neutral = view.palette();                     // for the lines, and the heading beyond the last column
    neutral.setColor(QPalette::Window, neutral.color(QPalette::Button));
    view.setPalette(neutral);
    view.setAlternatingRowColors(true);
    view.setWordWrap(false);
    view.setTabKeyNavigation(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The scroll bar then counts rows, not pixels, and follow_table can copy its value from one
    // view to the other.
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(24);
    view.horizontalHeader()->setSectionsClickable(false);
    view.horizontalHeader()->setHighlightSections(false);
}

FrozenColumn::FrozenColumn(QTableView &table) : QTableView(&table), table(table) {
    style_table(*this);
    setModel(table.model());
    // Has to follow setModel, which installs a selection model of its own. The table must
    // therefore have its model before it is frozen.
    setSelectionModel(table.selectionModel());
    setItemDelegate(new QStyledItemDelegate(this));
    setEditTriggers(NoEditTriggers);
    // The cursor is shared, and the copy would otherwise scroll by itself whenever it moves.
    setAutoScroll(false);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (const QScrollBar *bar : {table.horizontalScrollBar(), table.verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &FrozenColumn::follow_table);
        connect(bar, &QScrollBar::rangeChanged, this, &FrozenColumn::follow_table);
    }
    follow_table();
}

void FrozenColumn::follow_table() {
    setVisible(table.horizontalScrollBar()->value() > 0);
    // isHidden looks at the copy's own flag, so it is laid out even while the window around it is
    // not shown yet.
    if (isHidden()) return;
    // logicalIndexAt adds the offset to the position it is given, so minus the offset means the
    // very start of the row, where the first column that is not hidden stands. Without columns it
    // gives -1, which becomes 0.
    column = std::max(0, table.horizontalHeader()->logicalIndexAt(-table.horizontalHeader()->offset()));
    for (int other = 0; other < model()->columnCount(); ++other) setColumnHidden(other, other != column);
    setGeometry(table.frameWidth(), table.frameWidth(), table.columnWidth(column),
                table.horizontalHeader()->height() + table.viewport()->height());
    // Brings the scroll bar's range up to date with the new height; the value set next would
    // otherwise be cut to the old range.
    updateGeometries();
    verticalScrollBar()->setValue(table.verticalScrollBar()->value());
}

void FrozenColumn::uncover(const QModelIndex &index) {
    // A copy 100 wide over a cell that starts at 30 covers 70 pixels, so the table scrolls back by
    // 70. For the frozen column itself the sum goes below 0, where the scroll bar stops and the
    // copy disappears.
    const int covered = width() - table.columnViewportPosition(index.column());
    if (isVisible() && covered > 0)
        table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->value() - covered);
}

// Scrolled back, the table has the real cell in the very place that was clicked.
void FrozenColumn::mousePressEvent(QMouseEvent *event) {
    table.horizontalScrollBar()->setValue(0);
    // The copy takes no focus of its own, so the press alone would not bring it to the table.
    table.setFocus();
    QCoreApplication::sendEvent(table.viewport(), event);
}

void FrozenColumn::wheelEvent(QWheelEvent *event) {
    QCoreApplication::sendEvent(table.viewport(), event);
}
