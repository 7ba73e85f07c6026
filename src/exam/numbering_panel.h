#pragma once

#include "platform/ui/panel.h"

namespace exam {

// Gives every row of the examinee list an examination number. Saving them is left to the list.
class NumberingPanel {
public:
    NumberingPanel(Panel &window, QGroupBox &strip, Grid &list);

    void show() const { controls.show_in_view(); }

private:
    void generate();

    Panel &window;
    QGroupBox &strip;
    Grid &list;

    Label &st_5 = window.label("st_5", "考号前缀", {147, 1980, 241, 72});
    Field &sle_4 = window.field("sle_4", {398, 1980, 416, 72});
    Label &st_6 = window.label("st_6", "考号后缀", {884, 1980, 240, 72});
    Field &sle_5 = window.field("sle_5", {1134, 1980, 416, 72});
    Label &st_7 = window.label("st_7", "考号中段位数", {1640, 1980, 352, 72});
    Field &sle_6 = window.field("sle_6", {2002, 1980, 416, 72});
    Button &cb_12 = window.button("cb_12", "确定", {2455, 1976, 238, 80}, [this] { generate(); });
    const Group controls{strip, st_5, sle_4, st_6, sle_5, st_7, sle_6, cb_12};
};

} // namespace exam
