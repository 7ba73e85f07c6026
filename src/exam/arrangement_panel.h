#pragma once

#include "data/vocabulary.h"
#include "exam/definitions.h"
#include "exam/seating.h"
#include "exam/stamped_batch.h"
#include "platform/ui/panel.h"

#include <functional>

namespace exam {

// Deals the stored examinees of the list's batch into rooms and seats, and saves the result if the user agrees.
class ArrangementPanel {
public:
    // A list that shows no batch yet arranges the one that `batch_for_command` gives. The list is read again by
    // `show_batch`, so that it leaves what the window's query leaves.
    ArrangementPanel(Panel &window, QGroupBox &strip, const QString &batch,
                     std::function<StampedBatch()> batch_for_command, std::function<void(const QString &)> show_batch,
                     Grid &list);

    void show() const;
    // Reads the batch into the examinee list and the work copy.
    void load(const QString &loaded);

private:
    Rooms typed_rooms() const;
    std::optional<QString> objection() const;
    void run();
    qsizetype deal();

    Panel &window;
    QGroupBox &strip;
    const QString &batch; // the list's
    const std::function<StampedBatch()> batch_for_command;
    const std::function<void(const QString &)> show_batch;
    Grid &list;

    Label &st_1 = window.label("st_1", {}, {95, 1980, 1015, 72}); // the head count, and the prompt for sle_1
    Field &sle_1 = window.field("sle_1", {1120, 1980, 198, 72});  // number of rooms
    Label &st_2 = window.label("st_2", "单个考场人数：", {1476, 1980, 407, 72});
    Field &sle_2 = window.field("sle_2", {1893, 1980, 198, 72});
    Label &st_3 = window.label("st_3", "选择考场安排条件：", {2274, 1980, 527, 72});
    QCheckBox &cbx_1 = window.check_box("cbx_1", "男女平衡", {2811, 1980, 402, 72});
    QCheckBox &cbx_2 = window.check_box("cbx_2", "成绩平衡", {3223, 1980, 402, 72});
    Button &cb_9 = window.button("cb_9", "确定", {3666, 1976, 238, 80}, [this] { run(); });
    const Group controls{strip, st_1, sle_1, st_2, sle_2, st_3, cbx_1, cbx_2, cb_9};

    Grid &dw_2 = window.work_grid("dw_2", d_examzfpx());   // the work copy
    Grid &dw_4 = window.work_grid("dw_4", d_examfilter()); // its boys
    Grid &dw_5 = window.work_grid("dw_5", d_examfilter()); // its girls
    Worker &cb_17 = window.worker("cb_17", "boy", [this] { dw_4.retrieve({batch, boy_gender}); });
    Worker &cb_18 = window.worker("cb_18", "girl", [this] { dw_5.retrieve({batch, girl_gender}); });
};

} // namespace exam
