#pragma once

#include "platform/ui/grid_view.h"

#include <QAbstractTableModel>

// Presents a grid to Qt's views. It keeps no data, only the size that the views were last told of.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(GridView &grid) : grid(grid) {}

    void announce_columns();
    void announce_rows();
    void announce_cells();

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    const Column *column_of(const QModelIndex &index) const;

    GridView &grid;
    int rows = 0;
    int columns = 0;
};
