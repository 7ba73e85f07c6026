#include "platform/ui/group.h"

#include "platform/ui/in_view.h"

#include <QGroupBox>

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
    for (const auto [widget] : members) {
        const std::vector<QWidget *> others = others_framed_by(*widget);
        if (others.empty()) widget->hide();
        for (QWidget *other : others) other->raise();
    }
}

// In their order from bottom to top.
std::vector<QWidget *> Group::others_framed_by(const QWidget &frame) const {
    if (!qobject_cast<const QGroupBox *>(&frame)) return {};
    std::vector<QWidget *> framed;
    for (QObject *child : frame.parentWidget()->children()) {
        auto *other = qobject_cast<QWidget *>(child);
        if (other && other != &frame && !other->isHidden() && frame.geometry().contains(other->geometry()) &&
            std::ranges::find(members, other, &Member::widget) == members.end())
            framed.push_back(other);
    }
    return framed;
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
