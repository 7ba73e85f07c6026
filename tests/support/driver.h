#pragma once

#include "platform/ui/window.h"

#include <QTableView>

// Lets everything that has been posted run.
void settle();

// Works a window as a user does, with mouse and keyboard, and reads what it shows. A control that a user could not
// reach, because it is hidden or disabled, throws. Rows are given as "a|b; c|d".
class Driver {
public:
    explicit Driver(QString window) : name(std::move(window)) {}

    const Driver &open() const;
    void close() const;
    bool is_open() const { return desktop().find(name) != nullptr; }
    Window &window() const;

    template <typename Control = QWidget>
    Control &control(const QString &control_name) const {
        auto *found = window().findChild<Control *>(control_name);
        if (!found) throw std::logic_error("no control " + control_name.toStdString());
        return *found;
    }
    Grid &grid(const QString &grid_name) const { return window().find_grid(grid_name); }

    void click(const QString &button) const;
    void fire(const QString &worker) const;
    void choose_menu(const QString &item) const;
    // Replaces the field's text.
    void type(const QString &field, const QString &text) const;
    // Sends a key to the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void pick(const QString &picker, const QString &entry) const;
    void click_cell(const QString &grid, int row, const ColumnRef &column = 0) const;
    // Types over the cell and leaves the text in its editor.
    void start_typing(const QString &grid, int row, const ColumnRef &column, const QString &text) const;
    // The same, and Enter.
    void type_cell(const QString &grid, int row, const ColumnRef &column, const QString &text) const;

    std::string text(const QString &label_or_field) const;
    // As the table shows them; all columns unless some are named.
    std::string rows(const QString &grid, const QStringList &columns = {}) const;
    std::string headings(const QString &grid) const;
    std::vector<int> highlighted(const QString &grid) const;

private:
    template <typename Control>
    Control &usable(const QString &control_name) const;

    QString name;
};

// Whether all of this part of the control shows, nothing of it scrolled out of its window's view.
bool shows_wholly(const QWidget &control, const QRect &part);
inline bool shows_wholly(const QWidget &control) {
    return shows_wholly(control, control.rect());
}

std::string as_text(const std::vector<Record> &rows);
// Of a grid that has no table to show it.
std::string as_text(const Grid &grid, const QStringList &columns);
