#pragma once

#include "data/variables.h"
#include "platform/ui/window.h"

// Asks in which order the students are to be exported, and has the results window export them.
class w_dcxx : public Window {
public:
    w_dcxx() : Window("提示", {1687, 772}, Border::dialog) {
        stays_above = "w_vorq";
        default_button = &cb_1;
        cancel_button = &cb_2;
        rb_1.setChecked(true);
    }

private:
    void start_export() {
        answer("cb_10", "编班结果界面已经关闭，不能导出！", [this] { vorq.dcflag = rb_2.isChecked() ? 2 : 1; });
    }

    Label &st_1 = label("st_1", "请选择导出到excel中‘学生列表’与每个班中的排序：", {160, 76, 1500, 72});
    QRadioButton &rb_1 = radio_button("rb_1", "按总分高到低", {589, 208, 535, 72});
    QRadioButton &rb_2 = radio_button("rb_2", "按学号小到大", {589, 320, 535, 72});
    Button &cb_1 = button("cb_1", "导出", {475, 540, 343, 92}, [this] { start_export(); });
    Button &cb_2 = button("cb_2", "取消", {869, 540, 343, 92}, [this] { close(); });
};
