/*
 * Scrolls the area around a control until the control, or a part of it, shows, and has controls
 * repainted as that area moves. Both jobs start from scrolling_window() and do nothing when it
 * finds no area.
 */
#include "platform/ui/in_view.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// The window's own: a grid scrolls too, but within itself.
QScrollArea *scrolling_window(const QWidget &control) {
    for (QWidget *above = control.parentWidget(); above; above = above->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(above);
            area && area->widget() && area->widget()->isAncestorOf(&control))
            return area;
    return nullptr;
}

// Handles one axis. With 100 pixels shown from 50, a part at 120 of length 60 ends at 180, past
// 150, so the bar moves to 80. A part already in view moves nothing.
void scroll_to_show(QScrollBar &bar, int shown_length, int start, int length) {
    if (start < bar.value() || length > shown_length)
        bar.setValue(start);
    else if (start + length > bar.value() + shown_length)
        bar.setValue(start + length - shown_length);
}

} // namespace

void bring_into_view(const QWidget &control, const QRect &part) {
    QScrollArea *area = scrolling_window(control);
    if (!area) return;
    // Measured on the scrolled content, so the position compares directly with the values of the
    // bars.
    const QRect wanted(control.mapTo(area->widget(), part.topLeft()), part.size());
    const QSize shown = area->viewport()->size();
    scroll_to_show(*area->horizontalScrollBar(), shown.width(), wanted.x(), wanted.width());
    scroll_to_show(*area->verticalScrollBar(), shown.height(), wanted.y(), wanted.height());
}

void bring_into_view(const QWidget &control) {
    bring_into_view(control, control.rect());
}

void repaint_on_scrolling(QWidget &control) {
    // The unique connection lets this be called again for the same control without doubling its
    // repaints.
    if (QScrollArea *area = scrolling_window(control))
        for (const QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            QObject::connect(bar, &QScrollBar::valueChanged, &control, qOverload<>(&QWidget::update),
                             Qt::UniqueConnection);
}
