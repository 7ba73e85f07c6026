#pragma once

#include "platform/ui/window.h"

namespace exam {

// Asks for the order of the arrangement workbook, and has the query window export it.
class w_ksdcxx : public Window {
public:
    w_ksdcxx();

private:
    void start_export();

    Label &st_1 = label("st_1", "请选择导出到excel中’总明细‘与每个考场中的排序：", {73, 88, 1678, 72});
    QRadioButton &rb_1 = radio_button("rb_1", "按考场号小到大", {549, 212, 608, 72});
    QRadioButton &rb_2 = radio_button("rb_2", "按考号小到大", {549, 344, 608, 72});
    QRadioButton &rb_3 = radio_button("rb_3", "按学号小到大", {549, 476, 608, 72});
    Button &cb_1 = button("cb_1", "导出", {466, 640, 302, 100}, [this] { start_export(); });
    Button &cb_2 = button("cb_2", "取消", {933, 640, 302, 100}, [this] { close(); });
};

} // namespace exam
