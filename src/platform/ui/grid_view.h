#pragma once

#include "platform/grid/grid.h"

#include <functional>

class GridTable;
class QWidget;

// A grid that the user sees and types into.
class GridView : public Grid {
public:
    // A value that the user has entered into a cell. An emptied cell is null.
    struct Entry {
        int row;
        QString column;
        Value value;
    };

    GridView(Database &database, QWidget *parent);
    ~GridView() override;

    // Each runs once per entry, and only if the entry changes the cell.
    std::function<bool(const Entry &)> may_enter;      // before it is stored; false keeps the old value
    std::function<void(const Entry &)> on_entered;     // after it is stored
    std::function<QString(const QString &)> type_hint; // by column: what to say about a text that is not of its type
    // A row was clicked, or reached with the keyboard.
    std::function<void(int row)> on_row_chosen;
    bool keys_choose_rows = true;

    void highlight_chosen_rows();
    // Makes the row the current and the only highlighted one.
    void select(int row);
    // Puts the cursor and the focus there, so that typing goes into that cell.
    void focus_cell(int row, const ColumnRef &column);
    // Keeps the first shown column in view while the others scroll.
    void freeze_first_column();

    bool accept_text() override;
    QWidget &widget() const;

private:
    friend class GridModel;
    friend GridTable;
    bool enter(int row, int column, const Value &typed);
    void refuse(const Column &column, const Value &typed) const;
    void changed(Change change) override;
    void point_at(int row, int column) override;

    std::unique_ptr<GridTable> table;
};
