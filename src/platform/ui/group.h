#pragma once

#include "platform/ui/grid_view.h"

// Controls that are shown, hidden, enabled or disabled together.
class Group {
public:
    struct Member {
        Member(QWidget &widget) : widget(&widget) {}
        Member(GridView &grid) : widget(&grid.widget()) {}
        QWidget *widget;
    };

    Group(std::initializer_list<Member> members) : members(members) {}

    // Each comes to lie on top of what was there, so a frame is listed before the controls in it.
    void show() const;
    // The same, and scrolled into view: first the controls that take input, then as much of the others as fits.
    void show_in_view() const;
    // A frame that two groups share stays while the other one shows, and that one comes back on top of it.
    void hide() const;
    void enable() const;
    void disable() const;

private:
    void release_focus() const;
    std::vector<QWidget *> others_framed_by(const QWidget &frame) const;

    std::vector<Member> members;
};
