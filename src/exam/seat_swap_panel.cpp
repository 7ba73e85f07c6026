#include "exam/seat_swap_panel.h"

#include "data/variables.h"
#include "platform/ui/boxes.h"
#include "platform/ui/saving.h"

namespace exam {

void SeatSwapPanel::open() const {
    controls.show();
    working_buttons.disable();
}

void SeatSwapPanel::close() const {
    controls.hide();
    working_buttons.enable();
}

void SeatSwapPanel::confirm() {
    close();
    if (picker.batch().isEmpty()) return notify("提示", "请选择考试对象！");
    lists.dw_1.retrieve({picker.batch()});
    const Examinees examinees = examinees_in(lists.dw_1);
    const SeatSwap swap{sle_1.whole(), sle_2.whole(), sle_3.whole()};
    if (const auto objection = swap_objection(swap, examinees)) return notify("提示", *objection);
    const QString question = QString("是把%1考场的%2号与%3号调换？").arg(swap.dhkc).arg(swap.dhzhfrom).arg(swap.dhzhto);
    if (ask("提示", question, Default::ok)) save(swap, examinees);
}

void SeatSwapPanel::save(const SeatSwap &swap, const Examinees &examinees) {
    const auto write = [&] {
        if (const auto row = occupant(examinees, swap.dhkc, swap.dhzhfrom)) lists.dw_1.set(*row, "座号", swap.dhzhto);
        if (const auto row = occupant(examinees, swap.dhkc, swap.dhzhto)) lists.dw_1.set(*row, "座号", swap.dhzhfrom);
        lists.dw_1.update();
    };
    save_and_report(sqlca, write, {"提示", "调换成功！", "调换失败！"});
    read_again(lists.dw_1);
    read_again(lists.dw_3);
}

} // namespace exam
