#pragma once

#include "data/student_grid.h"
#include "platform/ui/window.h"

// Takes the conditions of a student query, and has the roster window run it.
class w_allinfoquerytj : public Window {
public:
    w_allinfoquerytj() : Window("选择查询条件", {1385, 1400}, Border::resizable) {
        stays_above = "w_drdc";
        default_button = &cb_1;
        closes_on_escape = true;
        // The query is always about the roster's batch, so there is none to pick.
        Group{label("st_1", "选择对象", {151, 132, 343, 72}), form("dw_1", {512, 116, 635, 104})}.hide();
    }

private:
    void query() {
        answer("cb_17", "编班界面已经关闭，不能查询！",
               [this] { set_student_query(sle_1.text(), sle_2.text(), sle_3.text(), -1); });
    }

    Label &st_2 = label("st_2", "模糊学号", {151, 288, 343, 72});
    Field &sle_1 = field("sle_1", {512, 272, 635, 104});
    Label &st_3 = label("st_3", "模糊姓名", {151, 444, 343, 72});
    Field &sle_2 = field("sle_2", {512, 428, 635, 104});
    Label &st_4 = label("st_4", "查询班级", {151, 600, 343, 72});
    Field &sle_3 = field("sle_3", {512, 584, 635, 104});
    Label &st_5 = label("st_5", "注：", {151, 768, 1100, 72});
    Label &st_6 = label("st_6", "当以上三项不选时查询对象中全体学生信息", {151, 880, 1106, 72});
    Button &cb_1 = button("cb_1", "查询", {528, 1060, 329, 104}, [this] { query(); });
};
