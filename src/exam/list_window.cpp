#include "exam/list_window.h"

#include "data/variables.h"
#include "exam/clash_check.h"
#include "platform/ui/saving.h"

#include <map>

namespace exam {
namespace {

void raise_to_largest(qint64 &bound, const Record &numbers) {
    for (const Value &number : numbers) bound = std::max(bound, number.whole().value_or(bound));
}

// A row stored under a name that no batch has would be shown by no list.
std::optional<int> row_without_batch(const Grid &list) {
    std::map<QString, bool> registered;
    for (const int row : list.rows()) {
        if (!list.is_pending(row)) continue;
        const auto [batch, is_unasked] = registered.try_emplace(list.text(row, "考试对象名"));
        if (is_unasked) batch->second = is_registered(batch->first);
        if (!batch->second) return row;
    }
    return {};
}

} // namespace

w_exam::w_exam() : Window("考场安排界面", {4379, 2296}, Border::resizable) {
    dw_1.highlight_chosen_rows();
    dw_1.may_enter = [this](const GridView::Entry &entry) {
        const auto objection = edit_objection(entry);
        if (objection) notify("提示", *objection);
        return !objection;
    };
}

void w_exam::load_batch() {
    shown_batch = vorq.ksdx = dw_3.batch();
    arrangement.load(shown_batch);
    dw_1.set_sort("考场号 A ,座号 A,班级 A"); // from the next reading on
    raise_to_largest(vorq.maxkch, dw_1.values("考场号"));
    raise_to_largest(vorq.maxzwh, dw_1.values("座号"));
}

std::optional<QString> w_exam::edit_objection(const GridView::Entry &entry) const {
    if (entry.value.is_null()) return {};
    if (entry.column == "学号" && dw_1.find("学号", entry.value)) return "学号重复，不能修改";
    if (entry.column == "考号" && dw_1.find("考号", entry.value)) return "考号重复，不能修改";
    if (entry.column == "座号" && entry.value > vorq.maxzwh) return "您修改的座位号大于已有的座位号！";
    return {};
}

void w_exam::open_register() {
    dw_1.accept_text();
    const bool saves = dw_1.has_changes() && ask_with_warning("注意", "数据已经被修改,是否存盘后再新建");
    if (saves && (!may_send() || !commit_or_report(sqlca, [this] { dw_1.update(); }))) return;
    if (!saves) dw_1.clear();
    desktop().open("w_newksdx");
    cb_14.fire();
}

void w_exam::insert_row() {
    constexpr auto refusal = "考试对象为空，不能添加，请输入考试对象";
    if (shown_batch.isEmpty()) return notify("提示", refusal);
    // The batch may have been renamed since the list was read.
    if (!is_registered(shown_batch)) return notify("提示", refusal, no_longer_registered(shown_batch));
    const int row = dw_1.append();
    dw_1.set(row, "考试对象名", shown_batch);
    dw_1.select(row);
}

// A list that holds no batch yet takes the picker's for the import and the arrangement.
QString w_exam::batch_for_command() const {
    return shown_batch.isEmpty() ? dw_3.batch() : shown_batch;
}

void w_exam::import_rows() {
    const QString batch = batch_for_command();
    import_list(dw_1, batch);
    // A list that showed none now shows the batch of its rows; the list was empty then.
    if (!dw_1.empty()) shown_batch = batch;
}

// Tells of the first row that sending the list would store under no batch, or of the first clash, and shows its rows.
bool w_exam::may_send() {
    if (const auto row = row_without_batch(dw_1)) {
        const QString batch = dw_1.text(*row, "考试对象名");
        notify("提示", batch.isEmpty() ? "考试对象名为空，不能保存！" : "考试对象“" + batch + "”不存在，不能保存！");
        dw_1.highlight({*row});
        return false;
    }
    const auto clash = clash_on_sending(dw_1, shown_batch);
    if (!clash) return true;
    notify("提示", clash->notice);
    dw_1.highlight(clash->rows);
    return false;
}

void w_exam::save() {
    dw_1.accept_text();
    if (may_send()) save_and_report(sqlca, [this] { dw_1.update(); });
}

} // namespace exam
