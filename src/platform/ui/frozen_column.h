#pragma once

#include <QTableView>

// A copy of a table's first shown column that lies over its left edge while the table is scrolled to the right.
class FrozenColumn : public QTableView {
public:
    explicit FrozenColumn(QTableView &table);

    // Scrolls the table so that the cell does not lie beneath the copy.
    void uncover(const QModelIndex &index);

private:
    void follow_table();
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    QTableView &table;
    int column = 0;
};

// The look that a table and its frozen column share.
void style_table(QTableView &view);
