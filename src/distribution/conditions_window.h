#pragma once

#include "platform/ui/window.h"

// A batch's subjects, each with a balance option that is never stored. Argument: its name.
Definition d_phkmnew();

// Asks for the number of classes, and has the roster window distribute the current batch.
class w_kephxz : public Window {
public:
    w_kephxz() : Window("选择编班条件", {1723, 1908}, Border::fixed) {
        stays_above = "w_drdc";
        default_button = &cb_1;
        closes_on_escape = true;
    }

private:
    void on_open() override;
    void on_close() override;
    void confirm();
    void note_balance_subjects() const;

    Label &st_1 = label("st_1", {}, {251, 60, 1074, 72}); // the head count
    Label &st_2 = label("st_2", "请输入编班个数", {251, 172, 539, 88});
    Field &sle_1 = field("sle_1", {818, 172, 507, 88});
    Label &st_3 = label("st_3", "平衡科目选项：", {251, 284, 1074, 72});
    Label &st_4 = label("st_4", "优先：参与并优先/ 参与：参与不优先/不参与：不考虑平衡", {123, 396, 1600, 72});
    GridView &dw_1 = grid("dw_1", {174, 532, 1360, 1076}, d_phkmnew());
    Button &cb_1 = button("cb_1", "确定", {700, 1680, 306, 92}, [this] { confirm(); });
};
