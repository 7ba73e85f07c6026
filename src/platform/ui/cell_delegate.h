#pragma once

#include "platform/grid/grid.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

// Paints cells and opens their editors. It never stores a text by itself: the table decides when editing ends.
class CellDelegate : public QStyledItemDelegate {
public:
    // The cell that is being typed into.
    struct Editing {
        QPointer<QLineEdit> editor;
        QModelIndex index;

        bool has_new_text() const;
    };

    explicit CellDelegate(const Grid &grid) : grid(grid) {}

    mutable Editing editing;
    // Gets the keys typed into an editor first; true if it has dealt with one.
    std::function<bool(const QKeyEvent &)> on_key;

private:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint_choices(QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override;
    void setEditorData(QWidget *, const QModelIndex &) const override {} // a repaint must not undo the typing
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool eventFilter(QObject *editor, QEvent *event) override;

    const Grid &grid;
};
