#pragma once

// Small windows that no command opens.

#include "platform/ui/window.h"

#include <QScrollArea>

// Details of a class: empty.
class w_bjxxcx : public Window {
public:
    w_bjxxcx() : Window("班级详细信息查询", {3378, 1408}, Border::full) {
        button("cb_1", "none", {640, 516, 457, 128});
    }
};

// Statistics of the year groups: empty.
class w_gbttcx : public Window {
public:
    w_gbttcx() : Window("各级统计信息查询", {3378, 1408}, Border::full) {}
};

// A preview of a batch's subjects that is never filled, and a way into the roster.
class test : public Window {
public:
    test();
};

// The login form d_1234, once more for each press of the button.
class w_1234 : public Window {
public:
    w_1234();

private:
    void append_form();

    Button &cb_1 = button("cb_1", "none", {400, 100, 457, 128}, [this] { append_form(); });
    QScrollArea &dw_1 = *new QScrollArea(this);
    Panel &forms = *new Panel(&dw_1);
    int form_count = 0;
};
