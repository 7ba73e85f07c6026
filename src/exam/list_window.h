/*
 * Keeps the examinees of one batch in dw_1 and runs the work on them. A query goes from the picker
 * dw_3 to show_batch, which stamps the batch into shown, sets vorq.ksdx and has the arrangement
 * panel read the list and its work copy. save() and open_register() store the list through send(),
 * which checks it before the transaction and again inside it. The arrangement and numbering panels
 * work on the same list.
 */
#pragma once

#include "exam/arrangement_panel.h"
#include "exam/batch_picker.h"
#include "exam/list_workbook.h"
#include "exam/numbering_panel.h"
#include "exam/stamped_batch.h"
#include "platform/ui/window.h"

namespace exam {

// The examinee list of one batch: typing, importing, numbering, saving and arranging it.
class w_exam : public Window {
public:
    w_exam();

private:
    // The list starts without a batch; a query, an import or a finished arrangement sets shown.
    void on_open() override { dw_3.start_with({}); }
    void load_batch() { show_batch(dw_3.batch()); }
    void show_batch(const QString &batch);
    StampedBatch batch_for_command() const;
    std::optional<QString> edit_objection(const GridView::Entry &entry) const;
    void open_register();
    void insert_row();
    void import_rows();
    // True only if the list was stored; open_register goes on to the register only then.
    bool send(bool tells_success);
    void save();

    StampedBatch shown; // the batch that the list holds, which ksdx need not be: other windows set it too
    w_examobjquery dw_3{*this, "dw_3", {1472, 48, 1106, 100}};
    Button &cb_10 = button("cb_10", "查询", {2615, 52, 210, 92}, [this] { load_batch(); });
    GridView &dw_1 = grid("dw_1", {41, 196, 4174, 1480}, d_exam());

    QGroupBox &gb_1 = frame("gb_1", {41, 1680, 4174, 176});
    Button &cb_8 = button("cb_8", "新建考试对象", {78, 1748, 494, 84}, [this] { open_register(); });
    Button &cb_6 = button("cb_6", "导出模板", {581, 1748, 379, 84}, export_list_template);
    Button &cb_7 = button("cb_7", "导入数据", {969, 1748, 379, 84}, [this] { import_rows(); });
    Button &cb_1 = button("cb_1", "插入一行", {1358, 1748, 379, 84}, [this] { insert_row(); });
    Button &cb_2 = button("cb_2", "删除选中", {1746, 1748, 379, 84}, [this] { dw_1.remove_current(); });
    Button &cb_5 = button("cb_5", "考场安排", {2135, 1748, 379, 84}, [this] { arrangement.show(); });
    Button &cb_11 = button("cb_11", "生成考号", {2523, 1748, 379, 84}, [this] { numbering.show(); });
    Button &cb_15 = button("cb_15", "删除全部", {2912, 1748, 347, 84}, [this] { dw_1.remove_all(); });
    Button &cb_16 = button("cb_16", "结果查询", {3269, 1748, 325, 84}, [] { desktop().open("w_queryexam"); });
    Button &cb_3 = button("cb_3", "保存", {3602, 1748, 219, 84}, [this] { save(); });
    Button &cb_4 = button("cb_4", "退出", {3831, 1748, 219, 84}, [this] { close(); });

    // cb_10 is left out, so a batch can still be queried while these are disabled.
    const Group working_buttons{cb_1, cb_2, cb_3, cb_4, cb_5, cb_6, cb_7, cb_8, cb_11, cb_15, cb_16};
    Worker &cb_13 = worker("cb_13", "true", [this] { working_buttons.enable(); });
    // Fired by open_register once w_newksdx has been opened; cb_13 undoes it.
    Worker &cb_14 = worker("cb_14", "false", [this] { working_buttons.disable(); });

    QGroupBox &gb_2 = frame("gb_2", {41, 1896, 4174, 200}); // the strip that both panels share
    // The panel keeps references to gb_2, shown.name and dw_1. Members are initialized in the
    // order of declaration, so these must stay above it.
    ArrangementPanel arrangement{*this,
                                 gb_2,
                                 shown.name,
                                 [this] { return batch_for_command(); },
                                 [this](const QString &batch) { show_batch(batch); },
                                 dw_1};
    NumberingPanel numbering{*this, gb_2, dw_1};
};

} // namespace exam
