#pragma once

#include "platform/ui/cell_delegate.h"
#include "platform/ui/frozen_column.h"
#include "platform/ui/grid_model.h"

#include <QTimer>

// The widget of a grid: follows the grid's rows, cursor and highlights, and turns keys and clicks into its events.
class GridTable : public QTableView {
public:
    GridTable(GridView &grid, QWidget *parent);
    ~GridTable() override;

    void show_columns();
    void show_rows();
    void show_cells();
    void show_cursor(int column);
    void show_highlights();
    void freeze_first_column();

    // Hands the text being typed to the grid. False if it was refused.
    bool finish_editing();

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    QLineEdit *open_editor();
    void type_over(const QString &text);
    void cancel_editing();
    void place_cursor(int column);
    void widen_columns();
    void follow_cursor(int row);
    void choose_row(int row);
    bool takes_input(int column) const;
    bool handle_key(const QKeyEvent &key);
    void tab(int step);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *) override {} // dragging selects nothing
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void commitData(QWidget *) override { finish_editing(); }
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

    GridView &grid;
    GridModel cells;
    CellDelegate delegate;
    FrozenColumn *frozen = nullptr;
    QTimer refresh;         // gathers the changes of one command into one repaint
    bool following = false; // the cursor is being moved by the program, not by the user
};
