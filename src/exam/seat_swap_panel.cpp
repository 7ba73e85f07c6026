#include "exam/seat_swap_panel.h"

#include "data/variables.h"
#include "exam/clash_check.h"
#include "platform/ui/boxes.h"
#include "platform/ui/saving.h"

namespace exam {

void SeatSwapPanel::open() const {
    controls.show_in_view();
    working_buttons.disable();
}

void SeatSwapPanel::close() const {
    controls.hide();
    working_buttons.enable();
}

void SeatSwapPanel::confirm() {
    close();
    if (lists.batch().isEmpty()) return notify("提示", "请选择考试对象！");
    if (const auto gone = lists.vanished()) return notify("提示", *gone);
    lists.dw_1.retrieve({lists.batch()});
    const Examinees examinees = examinees_in(lists.dw_1);
    const SeatSwap swap{sle_1.whole(), sle_2.whole(), sle_3.whole()};
    if (const auto objection = swap_objection(swap, examinees)) return notify("提示", *objection);
    const QString question = QString("是把%1考场的%2号与%3号调换？").arg(swap.dhkc).arg(swap.dhzhfrom).arg(swap.dhzhto);
    if (ask("提示", question, Default::ok)) save(swap, examinees);
}

// A seat that two examinees share already is not to be shared by another one. Another copy may store seats, or delete
// the batch and make it again, while this one waits for the lock, so the transaction asks again. What was typed into
// the room on show stays, for the room exchange to save.
void SeatSwapPanel::save(const SeatSwap &swap, const Examinees &examinees) {
    if (const auto row = occupant(examinees, swap.dhkc, swap.dhzhfrom)) lists.dw_1.set(*row, "座号", swap.dhzhto);
    if (const auto row = occupant(examinees, swap.dhkc, swap.dhzhto)) lists.dw_1.set(*row, "座号", swap.dhzhfrom);
    auto clash = clash_on_writing(lists.dw_1, lists.batch());
    if (clash) {
        notify("提示", clash->notice);
    } else {
        const auto write = [&] {
            if (const auto gone = lists.vanished()) throw Error(*gone);
            if ((clash = clash_on_writing(lists.dw_1, lists.batch()))) throw Error(clash->notice);
            lists.dw_1.update();
        };
        save_and_report(sqlca, write, {"提示", "调换成功！", "调换失败！"});
    }
    const std::set<Value> clashing = clash ? row_ids(lists.dw_1, clash->rows) : std::set<Value>();
    read_again(lists.dw_1);
    read_again_keeping_typing(lists.dw_3);
    if (clash) highlight_examinees(lists.dw_1, clashing); // another copy may have moved them in the list
}

} // namespace exam
