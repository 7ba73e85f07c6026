/*
 * Operates the application's windows with simulated mouse and key events and reads back what they
 * show. A click looks its control up by name, refuses one that is hidden or disabled, and then
 * calls settle() so that the handlers have run before the next step. A window, cell or entry that
 * is not there throws, which ends the test at that step. Tables are turned into text with |
 * between cells and a semicolon between rows.
 */
#include "support/driver.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

void type_into_focus(QWidget &window, const QString &text) {
    // An event with empty text would change nothing, so clearing goes through Backspace, which
    // deletes the selection.
    if (text.isEmpty()) return QTest::keyClick(window.focusWidget(), Qt::Key_Backspace);
    // As an input method delivers it: QTest's keys know nothing beyond Latin-1.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(window.focusWidget(), &key);
}

} // namespace

void settle() {
    // A posted handler may post another.
    for (int round = 0; round < 8; ++round) QApplication::processEvents();
    // processEvents() leaves objects given to deleteLater() pending, so they are deleted
    // explicitly here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Driver &Driver::open() const {
    run_command([this] { desktop().open(name); });
    settle();
    return *this;
}

void Driver::close() const {
    window().close();
    settle();
}

Window &Driver::window() const {
    if (!is_open()) throw std::logic_error(name.toStdString() + " is not open");
    return *desktop().find(name);
}

template <typename Control>
Control &Driver::usable(const QString &control_name) const {
    // Settling after the activation lets pending handlers finish before the control is judged
    // visible and enabled.
    window().activateWindow();
    settle();
    Control &found = control<Control>(control_name);
    if (!found.isVisible() || !found.isEnabled())
        throw std::logic_error(control_name.toStdString() + " is out of reach");
    return found;
}

void Driver::click(const QString &button) const {
    QAbstractButton &pressed = usable<QAbstractButton>(button);
    // Close to the left edge, because a wide check box or radio button does not react in the empty
    // space beyond its label.
    QTest::mouseClick(&pressed, Qt::LeftButton, {}, {8, pressed.height() / 2});
    settle();
}

// Posts the click without usable(), so it also reaches a control that is hidden or disabled.
void Driver::fire(const QString &worker) const {
    desktop().post_click(name, control<Button>(worker).objectName());
    settle();
}

void Driver::choose_menu(const QString &item) const {
    control<QAction>(item).trigger();
    settle();
}

void Driver::type(const QString &field, const QString &text) const {
    QLineEdit &entered = usable<QLineEdit>(field);
    QTest::mouseClick(&entered, Qt::LeftButton);
    settle();
    // Comes after the click, which would drop the selection; the typed text then replaces the old.
    entered.selectAll();
    type_into_focus(window(), text);
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    // Without a focused control the key goes to the window itself.
    QTest::keyPress(window().focusWidget() ? window().focusWidget() : &window(), key, modifiers);
    settle();
}

void Driver::pick(const QString &picker, const QString &entry) const {
    auto &list = *usable<QWidget>(picker).findChild<QComboBox *>();
    // findText() gives -1 for an unknown entry, and setting that index would silently clear the
    // choice.
    if (list.findText(entry) < 0) throw std::logic_error(entry.toStdString() + " is not on offer");
    list.setCurrentIndex(list.findText(entry));
}

void Driver::click_cell(const QString &grid_name, int row, const ColumnRef &column) const {
    QTableView &table = usable<QTableView>(grid_name);
    const QModelIndex cell = table.model()->index(row, grid(grid_name).position(column));
    if (!cell.isValid() || table.isColumnHidden(cell.column())) throw std::logic_error("no such cell on show");
    // Scrolling has to come first: visualRect() is relative to the viewport, and a click outside
    // it would miss the cell.
    table.scrollTo(cell);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    settle();
}

// Leaves the text uncommitted in the cell's editor; type_cell() adds the Return.
void Driver::start_typing(const QString &grid_name, int row, const ColumnRef &column, const QString &text) const {
    click_cell(grid_name, row, column);
    type_into_focus(window(), text);
}

void Driver::type_cell(const QString &grid_name, int row, const ColumnRef &column, const QString &text) const {
    start_typing(grid_name, row, column, text);
    press(Qt::Key_Return);
}

std::string Driver::text(const QString &label_or_field) const {
    // Reading the property serves labels and fields alike; a control without it gives an empty
    // string.
    return control(label_or_field).property("text").toString().toStdString();
}

std::string Driver::rows(const QString &grid_name, const QStringList &columns) const {
    const QTableView &table = control<QTableView>(grid_name);
    std::vector<int> shown;
    // Named columns are read even when hidden. Without names, the next loop takes the visible ones
    // in the order of the model.
    for (const QString &column : columns) shown.push_back(grid(grid_name).position(column));
    for (int column = 0; columns.isEmpty() && column < table.model()->columnCount(); ++column)
        if (!table.isColumnHidden(column)) shown.push_back(column);

    std::vector<Record> read(table.model()->rowCount());
    for (int row = 0; row < std::ssize(read); ++row) {
        for (const int column : shown) {
            const QModelIndex cell = table.model()->index(row, column);
            const QVariant tick = cell.data(Qt::CheckStateRole);
            read[row] += tick.isValid() ? QString(tick.toInt() ? "☑" : "☐") : cell.data().toString();
        }
    }
    return as_text(read);
}

std::string Driver::headings(const QString &grid_name) const {
    const QTableView &table = control<QTableView>(grid_name);
    Record shown;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        if (!table.isColumnHidden(column)) shown += table.model()->headerData(column, Qt::Horizontal).toString();
    return as_text({shown});
}

std::vector<int> Driver::highlighted(const QString &grid_name) const {
    std::vector<int> lit;
    for (const QModelIndex &row : control<QTableView>(grid_name).selectionModel()->selectedRows())
        lit.push_back(row.row());
    // The selection need not come in row order, so sorting makes the result comparable.
    std::ranges::sort(lit);
    return lit;
}

bool shows_wholly(const QWidget &control, const QRect &part) {
    // visibleRegion() leaves out what is clipped or covered and uses the control's own
    // coordinates, so part has to use them too.
    return control.isVisible() && QRegion(part).subtracted(control.visibleRegion()).isEmpty();
}

std::string as_text(const std::vector<Record> &rows) {
    QStringList lines;
    for (const Record &row : rows) {
        QStringList cells;
        for (const Value &cell : row) cells += cell.text();
        lines += cells.join('|');
    }
    return lines.join("; ").toStdString();
}

std::string as_text(const Grid &grid, const QStringList &columns) {
    std::vector<Record> read(grid.count());
    // Reads the grid's data instead of the view. The row numbers index read, so they must stay
    // below count().
    for (const int row : grid.rows())
        for (const QString &column : columns) read[row] += grid.at(row, column);
    return as_text(read);
}
