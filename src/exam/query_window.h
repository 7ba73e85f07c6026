/*
 * Puts a batch picker, the arrangement lists and three tools, for swapping seats, exchanging rooms
 * and exporting, into one window. A query passes the picked batch and room to the lists, and the
 * tools work on those same lists. Members are built in the order they are declared, so the picker,
 * lists and button group must stay above what takes them.
 */
#pragma once

#include "exam/arrangement_export.h"
#include "exam/batch_picker.h"
#include "exam/room_exchange.h"
#include "exam/seat_swap_panel.h"
#include "platform/ui/window.h"

namespace exam {

// The arrangement of one batch: looking at it, adjusting it by hand and exporting it.
class w_queryexam : public Window {
public:
    w_queryexam();

private:
    void on_open() override { show_current_batch(); }
    void on_open_again() override { show_current_batch(); }
    void show_current_batch();
    void accept_room();
    void query();

    Label &st_1 = label("st_1", "选择查询条件", {685, 48, 357, 104});
    w_examobjquery dw_2{*this, "dw_2", {1093, 50, 1637, 104}};
    Field &room = dw_2.add_room_field();
    Button &cb_1 = button("cb_1", "查询", {2821, 56, 233, 88}, [this] { query(); });
    ArrangementLists lists{*this};

    Button &cb_9 = button("cb_9", "按考场排序", {73, 1936, 457, 88}, [this] { lists.sort(by_room); });
    Button &cb_8 = button("cb_8", "按考号排序", {539, 1936, 457, 88}, [this] { lists.sort(by_exam_number); });
    Button &cb_7 = button("cb_7", "按学号排序", {1006, 1936, 457, 88}, [this] { lists.sort(by_student_number); });
    // The tool is declared further down, which is fine because the lambda reaches it only on a
    // click.
    Button &cb_11 = button("cb_11", "调换座号", {1472, 1936, 375, 88}, [this] { seat_swap.open(); });
    Button &cb_4 = button("cb_4", "调换考场", {1856, 1936, 375, 88}, [this] { room_exchange.enter(); });
    Button &cb_10 = button("cb_10", "导出excel", {2240, 1936, 357, 88}, [] { desktop().open("w_ksdcxx"); });
    Button &cb_2 = button("cb_2", "返回", {2606, 1936, 233, 88}, [this] { close(); });
    Worker &cb_3 = worker("cb_3", "导出excel", [this] { workbook_export.run(dw_2.batch()); });
    // An exchange of rooms disables these on entering and enables them when it ends; cb_1 is not
    // among them.
    const Group working_buttons{cb_2, cb_3, cb_4, cb_7, cb_8, cb_9, cb_10, cb_11};

    SeatSwapPanel seat_swap{*this, lists, working_buttons};
    RoomExchange room_exchange{*this, lists, working_buttons};
    ArrangementExport workbook_export{*this, lists};
};

} // namespace exam
