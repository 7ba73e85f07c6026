/*
 * Translates between a grid and Qt's views: values become texts, check marks and flags, and what
 * the user enters goes to the grid's enter(). The views are told of changes through the announce
 * methods, which bring the remembered size in line with the grid. Until then the two sizes may
 * differ, so cells are looked up against the grid's real size.
 */
#include "platform/ui/grid_model.h"

#include "platform/value/text.h"

namespace {

QString shown_text(const Column &column, const Value &value) {
    if (column.tick) return column.tick->label;
    if (column.masked) {
        // The stars are the same for any length, so they give none away; a cell without a password
        // stays blank.
        const bool is_nothing = value.is_empty() || (column.stands_for_nothing && column.stands_for_nothing(value));
        return is_nothing ? "" : "******";
    }
    for (const Choice &choice : column.choices)
        if (choice.value == value) return choice.label;
    // With two decimals 1.5 is shown as 1.50. A value that is no number falls through to its plain
    // text.
    if (column.shown_decimals && value.number())
        return QString::number(round_to(*value.number(), column.shown_decimals), 'f', column.shown_decimals);
    return value.text();
}

} // namespace

void GridModel::announce_columns() {
    beginResetModel();
    // rowCount and columnCount report these fields, so they must change between the begin and end
    // calls. The reset makes views drop their cursor and selection.
    rows = grid.count();
    columns = static_cast<int>(grid.columns().size());
    endResetModel();
}

// Rows come and go at the end as far as the views know; their contents are announced afterwards.
void GridModel::announce_rows() {
    // From 3 rows to 5, rows 3 and 4 are announced as new; from 5 to 3, the same two as removed.
    // An equal count announces nothing, even if the contents differ.
    if (grid.count() > rows) {
        beginInsertRows({}, rows, grid.count() - 1);
        rows = grid.count();
        endInsertRows();
    } else if (grid.count() < rows) {
        beginRemoveRows({}, grid.count(), rows - 1);
        rows = grid.count();
        endRemoveRows();
    }
}

void GridModel::announce_cells() {
    // An empty table has no first or last cell to name.
    if (rows > 0 && columns > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

const Column *GridModel::column_of(const QModelIndex &index) const {
    // The grid may have shrunk since the views were last told, and they may still ask for a row
    // that is gone.
    const bool exists = index.isValid() && index.row() < grid.count() && index.column() < std::ssize(grid.columns());
    return exists ? &grid.columns()[index.column()] : nullptr;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < std::ssize(grid.columns()))
        return grid.columns()[section].title();
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    const Column *column = column_of(index);
    if (!column) return {};
    const Value &value = grid.at(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: return shown_text(*column, value);
    // A masked value is withheld, so its editor starts empty.
    case Qt::EditRole: return column->masked ? QString() : value.text();
    case Qt::TextAlignmentRole: return column->tick ? QVariant() : int(Qt::AlignCenter);
    case Qt::CheckStateRole:
        // Any value other than the column's `on` shows as unticked.
        return column->tick ? QVariant(value == column->tick->on ? Qt::Checked : Qt::Unchecked) : QVariant();
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const {
    const Column *column = column_of(index);
    const Qt::ItemFlags plain = QAbstractTableModel::flags(index);
    if (!column || !grid.is_editable(index.column())) return plain;
    // A tick column is not marked editable, so Qt opens no text editor over its box.
    return plain | (column->tick ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    const Column *column = column_of(index);
    // A tick column accepts check states alone, and other columns accept text alone.
    if (!column || !grid.is_editable(index.column()) || role != (column->tick ? Qt::CheckStateRole : Qt::EditRole))
        return false;
    // The grid's answer is passed on: after false, the table's handle_key leaves the cursor in its
    // cell.
    if (!column->tick) return grid.enter(index.row(), index.column(), value.toString());
    return grid.enter(index.row(), index.column(), value.toInt() == Qt::Checked ? column->tick->on : column->tick->off);
}
