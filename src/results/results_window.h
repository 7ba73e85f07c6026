#pragma once

#include "platform/ui/window.h"
#include "results/results_workbook.h"

// The results of one batch, the current one when the window opens: its students in several orders, three statistics,
// and the way to their export.
class w_vorq : public Window {
public:
    w_vorq();

protected:
    GridView &dw_1 = grid("dw_1", {82, 40, 4571, 2020}); // the list or statistics asked for last
    Reports reports{*this, dw_1};

private:
    void on_open() override;
    void on_open_again() override { on_open(); }
    void choose_batch();
    void run_query();

    Grid &dw_5 = work_grid("dw_5", d_kmxz());               // the picked batch's subject rows
    Label &st_2 = label("st_2", {}, {1783, 2068, 695, 72}); // the status line

    QGroupBox &gb_1 = frame("gb_1", {73, 2112, 4571, 204});
    Button &cb_1 = button("cb_1", "学生列表", {114, 2188, 370, 92}, [this] { reports.show_students(); });
    Button &cb_2 = button("cb_2", "政貌统计", {498, 2188, 370, 92}, [this] { reports.show_political_statuses(); });
    Button &cb_3 = button("cb_3", "民族统计", {882, 2188, 370, 92}, [this] { reports.show_ethnic_groups(); });
    Button &cb_4 = button("cb_4", "平衡统计", {1266, 2188, 370, 92}, [this] { reports.show_balance(); });
    Button &cb_5 = button("cb_5", "查询", {1650, 2188, 389, 92}, [this] { query_row.show_in_view(); });
    Button &cb_13 = button("cb_13", "按总分排序", {2053, 2188, 421, 92}, [this] { dw_1.sort("总分 D"); });
    Button &cb_8 = button("cb_8", "按班级排序", {2487, 2188, 384, 92}, [this] { reports.show_students_by_class(); });
    Button &cb_14 = button("cb_14", "导出编班结果", {2885, 2188, 471, 92}, [] { desktop().open("w_dcxx"); });
    Button &cb_6 = button("cb_6", "退出", {3369, 2188, 370, 92}, [this] { close(); });

    QGroupBox &gb_2 = frame("gb_2", {73, 2328, 4571, 204});
    Label &st_1 = label("st_1", "请选择查询对象名", {133, 2404, 470, 92});
    Panel &dw_6 = form("dw_6", {610, 2404, 830, 96}); // the batch picker d_dxmshow
    DropDown &picked_batch = dw_6.drop_down("对象名", {0, 0, 828, 96});
    Label &st_3 = label("st_3", "模糊学号", {1520, 2404, 250, 92});
    Field &sle_2 = field("sle_2", {1783, 2404, 347, 92});
    Label &st_4 = label("st_4", "模糊姓名", {2196, 2404, 250, 92});
    Field &sle_3 = field("sle_3", {2459, 2404, 347, 92});
    Label &st_5 = label("st_5", "查询班级", {2873, 2404, 250, 92});
    Field &sle_4 = field("sle_4", {3136, 2404, 347, 92});
    Button &cb_9 = button("cb_9", "查询", {3497, 2404, 370, 92}, [this] { choose_batch(); });
    Group query_row{gb_2, st_1, dw_6, st_3, sle_2, st_4, sle_3, st_5, sle_4, cb_9};

    Worker &cb_10 = worker("cb_10", "导出编班结果", [this] { export_results(reports, st_2); });
    Worker &cb_11 = worker("cb_11", "kmxz", [this] { reports.read_subjects(); });
    Worker &cb_12 = worker("cb_12", "模糊查询", [this] { run_query(); });
    Worker &cb_dw4 = worker("cb_dw4", "dw4", [this] { reports.fill_aggregates(); });
    Group idle_workers{worker("cb_dw2", "dw2"), worker("cb_dw3", "dw3"), worker("cb_dw5", "dw5"),
                       worker("cb_7", "none")};
};

// A second results window, which no command opens, with a button that searches what it shows for the widest spread.
class w_vorqtemp : public w_vorq {
public:
    w_vorqtemp();
};
