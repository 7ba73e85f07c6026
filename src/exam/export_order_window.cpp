/*
 * Passes the chosen order to the export as a flag in vorq.ksdcflag. If neither of the first two
 * buttons is checked, the order by student number applies.
 */
#include "exam/export_order_window.h"

#include "data/variables.h"
#include "exam/orders.h"

namespace exam {

w_ksdcxx::w_ksdcxx() : Window("考试对象导出顺序选择", {1838, 1016}, Border::resizable) {
    stays_above = "w_queryexam";
    default_button = &cb_1;
    cancel_button = &cb_2;
    rb_1.setChecked(true);
}

void w_ksdcxx::start_export() {
    answer("cb_3", "考场安排查询界面已经关闭，不能导出！", [this] {
        vorq.ksdcflag = (rb_1.isChecked() ? by_room : rb_2.isChecked() ? by_exam_number : by_student_number).flag;
    });
}

} // namespace exam
