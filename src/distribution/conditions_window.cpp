#include "distribution/conditions_window.h"

#include "data/student_grid.h"
#include "data/variables.h"
#include "distribution/dealing.h"
#include "platform/value/text.h"

Definition d_phkmnew() {
    return {.table = "xkm_km",
            .columns = {{.name = "x_kmnew", .heading = "科目", .width = 398, .read_only = true},
                        {.name = "x_xh",
                         .heading = "平衡科目",
                         .width = 878,
                         .choices = {{"优先", 1}, {"参与", 0}, {"不参与", -1}}},
                        {.name = "x_dxm", .heading = "对象名", .hidden = true},
                        {.name = "x_id", .heading = "X Id", .hidden = true}},
            .where = "x_dxm = ? AND x_kmnew <> ''",
            .editable = true};
}

void w_kephxz::on_open() {
    st_1.setText(vorq.bjinfostr);
    dw_1.retrieve({vorq.dxm});
    dw_1.set_all("x_xh", 0);
}

void w_kephxz::on_close() {
    desktop().post_click("w_drdc", "cb_23");
}

void w_kephxz::confirm() {
    if (sle_1.text().isEmpty()) return warn("提示信息", "请输入编班数！");
    if (const double typed = parse_number(sle_1.text()).value_or(0); typed < 0 || typed > most_classes)
        return warn("提示信息", QString("编班数只能在1到%1之间！").arg(most_classes));
    vorq.bs = static_cast<int>(sle_1.whole());
    note_balance_subjects();
    close();
    desktop().post_click("w_drdc", "cb_12");
}

void w_kephxz::note_balance_subjects() const {
    vorq.phkm.clear();
    for (const int row : dw_1.rows())
        if (dw_1.at(row, "x_xh").whole() >= 0) vorq.phkm.push_back(first_subject_column() + row);
    vorq.phkms = static_cast<int>(vorq.phkm.size());
}
