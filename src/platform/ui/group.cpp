#include "platform/ui/group.h"

#include "platform/ui/in_view.h"

#include <QWidget>

void Group::show() const {
    for (const auto [widget] : members) {
        widget->show();
        widget->raise();
    }
}

// The members lie side by side, on one surface.
void Group::show_in_view() const {
    show();
    QRect whole, working;
    for (const auto [widget] : members) {
        whole |= widget->geometry();
        if (widget->focusPolicy() & Qt::TabFocus) working |= widget->geometry();
    }
    const QWidget &surface = *members.front().widget->parentWidget();
    bring_into_view(surface, whole);
    bring_into_view(surface, working);
}

void Group::hide() const {
    release_focus();
    for (const auto [widget] : members) widget->hide();
}

void Group::enable() const {
    for (const auto [widget] : members) widget->setEnabled(true);
}

void Group::disable() const {
    release_focus();
    for (const auto [widget] : members) widget->setEnabled(false);
}

// Qt would pass the focus on to the next control, and a field would take that for the user entering it.
void Group::release_focus() const {
    for (const auto [widget] : members)
        if (widget->isAncestorOf(widget->window()->focusWidget())) widget->window()->setFocus();
}
