/*
 * Wires the buttons and workers of one batch's roster window to commands on the grid dw_1. Opening
 * loads the students and, if that succeeds, enables the buttons; the query window and the
 * distribution reach back through the workers cb_17 and cb_23. Members are initialised in the
 * order they are declared, so the batch, the grid and the buttons have to stand before the
 * exchange and the distribution, which are built from them.
 */
#pragma once

#include "distribution/workers.h"
#include "platform/ui/window.h"
#include "roster/class_exchange.h"

// The roster of one batch: typing, importing, checking and saving its students, and the way to their distribution.
class w_drdc : public Window {
public:
    w_drdc();

private:
    void add_idle_controls();
    void on_open() override;
    void on_close() override { desktop().close("w_kephxz"); }

    // Builds dw_1 anew from the filter and the sort; if it returns false, on_open leaves 返回 as the
    // one working button enabled.
    bool load(const StudentFilter &filter, const QString &sort);
    void run_query();
    void export_template() const;
    void import_students();
    void add_student();
    void sort_by_total();
    void save();
    void ask_for_conditions();
    void open_for_batch(const QString &window) const;
    void go_back();

    // The window's own for as long as it is open, whatever other windows make current.
    const Batch batch = current_batch();

    Label &st_3 = label("st_3", {}, {78, 12, 2501, 72});   // names the batch
    Label &st_1 = label("st_1", {}, {2601, 12, 1189, 72}); // the status line
    GridView &dw_1 = grid("dw_1", {69, 96, 4091, 1972});

    QGroupBox &gb_1 = frame("gb_1", {69, 2096, 4091, 212});
    Button &cb_1 = button("cb_1", "导出模板表头", {91, 2176, 480, 92}, [this] { export_template(); });
    Button &cb_4 = button("cb_4", "从excel表格导入", {581, 2176, 530, 92}, [this] { import_students(); });
    Button &cb_2 = button("cb_2", "添加一行", {1120, 2176, 315, 92}, [this] { add_student(); });
    Button &cb_3 = button("cb_3", "删除选定", {1445, 2176, 315, 92}, [this] { dw_1.remove_current(); });
    Button &cb_8 = button("cb_8", "删除全部", {1769, 2176, 315, 92}, [this] { dw_1.remove_all(); });
    Button &cb_7 = button("cb_7", "按总分排序", {2094, 2176, 398, 92}, [this] { sort_by_total(); });
    Button &cb_9 = button("cb_9", "开始编班", {2501, 2176, 315, 92}, [this] { ask_for_conditions(); });
    Button &cb_16 = button("cb_16", "学生查询", {2825, 2176, 347, 92}, [] { desktop().open("w_allinfoquerytj"); });
    Button &cb_18 = button("cb_18", "结果查询", {3182, 2176, 329, 92}, [this] { open_for_batch("w_vorq"); });
    Button &cb_11 = button("cb_11", "调班", {3520, 2176, 197, 92}, [this] { exchange.begin(); });
    Button &cb_5 = button("cb_5", "保存", {3726, 2176, 197, 92}, [this] { save(); });
    Button &cb_6 = button("cb_6", "返回", {3931, 2176, 197, 92}, [this] { go_back(); });
    // 返回 belongs here too, so an exchange in progress blocks it; on_open enables it separately in
    // case loading fails.
    Group working_buttons{cb_1, cb_2, cb_3, cb_4, cb_5, cb_6, cb_7, cb_8, cb_9, cb_11, cb_16, cb_18};
    ClassExchange exchange{*this, batch, dw_1, working_buttons};

    // Reached by name from the query window; run_query then reads the conditions through
    // student_query().
    Worker &cb_17 = worker("cb_17", "查询", [this] { run_query(); });
    Worker &cb_21 = worker("cb_21", "none", [this] { setEnabled(true); });
    // ask_for_conditions fires this once it has opened w_kephxz, which puts the roster's buttons
    // out of use until cb_23 enables them.
    Worker &cb_22 = worker("cb_22", "锁定", [this] { working_buttons.disable(); });
    Worker &cb_23 = worker("cb_23", "解锁", [this] { working_buttons.enable(); });
    DistributionWorkers distribution{*this, batch, dw_1, st_1, cb_23};
};
