#include "exam/arrangement_panel.h"

#include "data/variables.h"
#include "platform/ui/boxes.h"
#include "platform/ui/saving.h"

namespace exam {

ArrangementPanel::ArrangementPanel(Panel &window, QGroupBox &strip, const QString &batch,
                                   std::function<QString()> batch_for_command,
                                   std::function<void(const QString &)> show_batch, Grid &list)
    : window(window), strip(strip), batch(batch), batch_for_command(std::move(batch_for_command)),
      show_batch(std::move(show_batch)), list(list) {
    controls.hide();
    st_1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sle_1.on_enter = [this] { sle_2.clear(); };
    sle_2.on_enter = [this] { sle_1.clear(); };
}

void ArrangementPanel::show() const {
    st_1.setText("考试人数有" + QString::number(list.count()) + "人  请设置考场数：");
    controls.show();
}

void ArrangementPanel::load(const QString &loaded) {
    list.retrieve({loaded});
    dw_2.retrieve({loaded});
}

Rooms ArrangementPanel::typed_rooms() const {
    return {.kcs = sle_1.whole(), .kcrs = sle_2.whole()};
}

std::optional<QString> ArrangementPanel::objection() const {
    const auto [kcs, kcrs] = typed_rooms();
    if (sle_1.text().isEmpty() && sle_2.text().isEmpty()) return "考场数与单个考场人数不能同时为空！";
    if (kcs > 0 && kcrs > 0) return "考场数与单个考场人数不能同时设置！";
    if (batch_for_command().isEmpty()) return "请选择考场对象名！";
    if (list.has_changes()) return "数据已经被修改,请保存后再安排考场！";
    if (kcs <= 0 && kcrs <= 0) return "考场数或单个考场人数必须是大于0的整数！";
    return {};
}

// Nothing is sent before the answer, so that no lock is held while the question waits.
void ArrangementPanel::run() {
    list.accept_text();
    if (const auto notice = objection()) return notify("提示", *notice);
    const QString arranged = batch_for_command();
    dw_2.retrieve({arranged});
    if (dw_2.empty()) return notify("提示", "所选对象没数据，不能安排考场！");
    controls.hide();
    const qsizetype left_out = deal();
    const auto write = [this] { dw_2.update(); };
    const bool saves = ask_with_warning("提示", "考试安排已经完成,是否存盘？", left_out_note(left_out));
    if (saves && !save_and_report(sqlca, write, {.success = "考场安排成功！", .failure = "考场安排失败！"})) return;
    show_batch(arranged); // a list that showed no batch shows this one now
}

// Returns how many were not dealt.
qsizetype ArrangementPanel::deal() {
    Examinees examinees = examinees_in(dw_2);
    const Balance balance = choose_balance(cbx_1.isChecked(), cbx_2.isChecked(), draw_next);
    arrange(examinees, typed_rooms(), balance, draw_by_clock);
    for (const int row : dw_2.rows()) {
        dw_2.set(row, "考场号", examinees[row].room);
        dw_2.set(row, "座号", examinees[row].seat);
    }
    if (balance != Balance::gender || typed_rooms().kcs <= 0) return 0;
    return std::ranges::count_if(examinees, std::not_fn(is_gender), &Examinee::gender);
}

} // namespace exam
