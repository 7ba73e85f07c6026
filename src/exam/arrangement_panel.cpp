#include "exam/arrangement_panel.h"

#include "data/variables.h"
#include "platform/ui/boxes.h"
#include "platform/ui/saving.h"

namespace exam {
namespace {

// Whether the batch's examinees are stored now as the work copy read them: none has come, gone or changed since.
bool is_as_read(const Grid &work_copy, const QString &batch) {
    Grid now(sqlca, d_examzfpx());
    now.retrieve({batch});
    if (now.count() != work_copy.count()) return false;
    std::map<Value, int> read_rows;
    for (const int row : work_copy.rows()) read_rows.emplace(work_copy.row_id(row), row);
    return std::ranges::all_of(now.rows(), [&](int row) {
        const auto read = read_rows.find(now.row_id(row));
        if (read == read_rows.end()) return false;
        for (int column = 0; column < std::ssize(now.columns()); ++column)
            if (now.at(row, column) != work_copy.stored(read->second, column)) return false;
        return true;
    });
}

} // namespace

ArrangementPanel::ArrangementPanel(Panel &window, QGroupBox &strip, const QString &batch,
                                   std::function<StampedBatch()> batch_for_command,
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
    controls.show_in_view();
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
    const StampedBatch arranged = batch_for_command();
    if (arranged.name.isEmpty()) return "请选择考场对象名！";
    if (const auto gone = vanished(arranged)) return gone;
    if (list.has_changes()) return "数据已经被修改,请保存后再安排考场！";
    if (kcs <= 0 && kcrs <= 0) return "考场数或单个考场人数必须是大于0的整数！";
    return {};
}

// Nothing is sent before the answer, so that no lock is held while the question waits. Another copy may store
// examinees of the batch meanwhile, or delete it and make it again, so the transaction asks whether it is still the
// batch that was dealt.
void ArrangementPanel::run() {
    list.accept_text();
    if (const auto notice = objection()) return notify("提示", *notice);
    const StampedBatch arranged = batch_for_command();
    dw_2.retrieve({arranged.name});
    if (dw_2.empty()) return notify("提示", "所选对象没数据，不能安排考场！");
    controls.hide();
    const qsizetype left_out = deal();
    const auto write = [&] {
        if (const auto gone = vanished(arranged)) throw Error(*gone);
        if (!is_as_read(dw_2, arranged.name))
            throw Error("考试对象“" + arranged.name + "”的考生已在别处被修改，请重新安排考场。");
        dw_2.update();
    };
    const bool saves = ask_with_warning("提示", "考试安排已经完成,是否存盘？", left_out_note(left_out));
    if (saves && !save_and_report(sqlca, write, {.success = "考场安排成功！", .failure = "考场安排失败！"})) return;
    show_batch(arranged.name); // a list that showed no batch shows this one now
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
