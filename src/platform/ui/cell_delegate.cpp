/*
 * Draws a grid's cells, opens a line edit for cells that hold text, and turns clicks and the space
 * bar into new values for ticks and choices. Ticks and choices go straight to the model's setData,
 * which may refuse them. Typed text stays in the editor noted in `editing` until the table takes
 * it from there, so the usual saving on loss of focus is held back. Keys typed into an editor are
 * offered to `on_key` before Qt's own handling.
 */
#include "platform/ui/cell_delegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool is_click(const QEvent &event) {
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
}

bool is_space(const QEvent &event) {
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent &>(event).key() == Qt::Key_Space;
}

// A click takes the radio button under it, the space bar the next one.
const Choice &chosen_by(const QEvent &event, const std::vector<Choice> &choices, QRect cell, const Value &value) {
    // The choices must not be empty, since the count is a divisor below; editorEvent checks that
    // first.
    const int count = static_cast<int>(choices.size());
    // The remainder leads from the last choice back to the first: with three choices, position 2
    // gives (2 + 1) % 3 = 0.
    if (is_space(event))
        return choices[(std::ranges::find(choices, value, &Choice::value) - choices.begin() + 1) % count];
    const int x = static_cast<const QMouseEvent &>(event).position().toPoint().x() - cell.left();
    // In a cell 90 wide with three choices, x = 40 gives 120 / 90 = 1, the second choice. The
    // clamp keeps a button released outside the cell at the first or last choice.
    return choices[std::clamp(x * count / cell.width(), 0, count - 1)];
}

} // namespace

// The editor must still exist; finish_editing checks that before it asks.
bool CellDelegate::Editing::has_new_text() const {
    // A password's editor starts empty, so only its history tells "not touched" from "emptied".
    return editor->isModified() || editor->text() != index.data(Qt::EditRole).toString();
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QStyleOptionViewItem plain = option;
    // Keeps Qt from drawing its own focus mark, as the frame below takes its place. The untouched
    // `option` is still needed to tell whether the cell has the focus.
    plain.state &= ~QStyle::State_HasFocus;
    if (grid.columns().at(index.column()).choices.empty())
        QStyledItemDelegate::paint(painter, plain, index);
    else
        paint_choices(*painter, option, index);

    // Buttons act on the row with the cursor, so it stays visible while they have the focus.
    if (index != static_cast<const QAbstractItemView *>(option.widget)->currentIndex()) return;
    const bool focused = option.state & QStyle::State_HasFocus, lit = option.state & QStyle::State_Selected;
    painter->save();
    // On a highlighted row the frame takes the colour of the highlighted text, since one in the
    // highlight colour would vanish there.
    painter->setPen(QPen(option.palette.color(lit ? QPalette::HighlightedText : QPalette::Highlight), 1,
                         focused ? Qt::SolidLine : Qt::DotLine));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so taking 2 off at
    // the right and bottom leaves the same one-pixel margin as at the left and top.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

void CellDelegate::paint_choices(QPainter &painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    const auto &choices = grid.columns().at(index.column()).choices;
    QStyleOptionButton button;
    button.initFrom(option.widget);
    button.rect = option.rect.adjusted(6, 0, 0, 0);
    // Equal shares, as chosen_by assumes when it maps a click: a cell 200 wide with three choices
    // gives 66 to each.
    button.rect.setWidth(option.rect.width() / static_cast<int>(choices.size()));
    for (const Choice &choice : choices) {
        // A value that matches none of the choices leaves all the buttons off.
        const bool chosen = choice.value == grid.at(index.row(), index.column());
        button.text = choice.label;
        button.state = QStyle::State_Enabled | (chosen ? QStyle::State_On : QStyle::State_Off);
        option.widget->style()->drawControl(QStyle::CE_RadioButton, &button, &painter, option.widget);
        button.rect.translate(button.rect.width(), 0);
    }
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const {
    const Column &column = grid.columns().at(index.column());
    if (!column.choices.empty()) return nullptr;
    auto *editor = new QLineEdit(index.data(Qt::EditRole).toString(), parent);
    editor->setAlignment(Qt::AlignCenter);
    if (column.masked) editor->setEchoMode(QLineEdit::Password);
    // The table finds the open editor and its cell through this record, and clears it in
    // closeEditor. It is mutable because Qt declares createEditor const.
    editing = {editor, index};
    return editor;
}

bool CellDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index) {
    // Of a click, the release alone counts, so that press and release together change the value
    // once.
    if (!event || !(is_click(*event) || is_space(*event))) return false;
    const Column &column = grid.columns().at(index.column());
    if (column.tick) {
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    // For a text cell the event counts as not handled, which leaves it to the view.
    if (column.choices.empty()) return false;
    const Value &value = grid.at(index.row(), index.column());
    return model->setData(index, chosen_by(*event, column.choices, option.rect, value).value.text());
}

bool CellDelegate::eventFilter(QObject *editor, QEvent *event) {
    // The text waits in its editor while a button is pressed: a box about it would swallow that click.
    if (event->type() == QEvent::FocusOut) return false;
    // This has to come before the base class, which would itself end the editing on Tab or Enter.
    // True swallows the key.
    if (event->type() == QEvent::KeyPress && on_key && on_key(*static_cast<QKeyEvent *>(event))) return true;
    return QStyledItemDelegate::eventFilter(editor, event);
}
