/*
 * Connects the window's batch picker, query fields and buttons to Reports. The chosen name is kept
 * in vorq.dxm as well as in reports, and both are set before a report is started here.
 */
#include "results/results_window.h"

#include "distribution/statistics_grids.h"

w_vorq::w_vorq() : Window("编班结果", {4754, 2600}, Border::fixed) {
    dw_1.highlight_chosen_rows();
}

void w_vorq::on_open() {
    query_row.hide();
    dw_1.create({});
    picked_batch.offer(batch_names());
    reports.show_batch(vorq.dxm);
    if (!vorq.dxm.isEmpty()) cb_4.fire();
}

void w_vorq::choose_batch() {
    vorq.dxm = picked_batch.currentText();
    reports.show_batch(vorq.dxm);
    if (vorq.dxm.isEmpty()) return notify("提示", "请输入对象名");
    make_current(read_batch(vorq.dxm, dw_5));
    if (vorq.kms == 0) {
        notify("提示", "没有该对象名的学生数据");
        return dw_1.clear();
    }
    // Each step replaces the grid, so their order decides what stays in view: the student list
    // from cb_12, filtered by the query fields.
    query_row.hide();
    // The ethnicity statistics start with the balance, and note the batch's ethnic groups.
    for (const Button *step : {&cb_3, &cb_2, &cb_12}) step->fire();
}

void w_vorq::run_query() {
    set_student_query(sle_2.text(), sle_3.text(), sle_4.text(), 0);
    reports.show_matching_students();
}

w_vorqtemp::w_vorqtemp() {
    button("cb_15", "none", {3963, 2168, 457, 128},
           [this] { search_widest_spread(dw_1, reports.read_subjects().subjects); });
}
