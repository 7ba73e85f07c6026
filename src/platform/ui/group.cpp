#include "platform/ui/group.h"

#include <QWidget>

void Group::show() const {
    for (const auto [widget] : members) {
        widget->show();
        widget->raise();
    }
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
