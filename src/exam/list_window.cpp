#include "exam/list_window.h"

#include "data/variables.h"
#include "exam/clash_check.h"
#include "platform/ui/saving.h"

namespace exam {
namespace {

void raise_to_largest(qint64 &bound, const Record &numbers) {
    for (const Value &number : numbers) bound = std::max(bound, number.whole().value_or(bound));
}

// The first row that sending the list would store under no batch, or else a batch that is not the list's any more, or
// else the first clash.
std::optional<ListedObjection> sending_objection(const Grid &list, const StampedBatch &batch) {
    if (auto row = row_without_batch(list)) return row;
    if (const auto gone = vanished(batch)) return ListedObjection{*gone, {}};
    return clash_on_sending(list, batch.name);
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

// Every reading of a batch into the list leaves what the query leaves, the bounds of the seat edits included.
void w_exam::show_batch(const QString &batch) {
    shown = stamped(batch);
    vorq.ksdx = batch;
    arrangement.load(batch);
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
    if (saves && !send(false)) return;
    if (!saves) dw_1.clear();
    desktop().open("w_newksdx");
    cb_14.fire();
}

void w_exam::insert_row() {
    constexpr auto refusal = "考试对象为空，不能添加，请输入考试对象";
    if (shown.name.isEmpty()) return notify("提示", refusal);
    // The batch may have been renamed or deleted since the list was read.
    if (const auto gone = vanished(shown)) return notify("提示", refusal, *gone);
    const int row = dw_1.append();
    dw_1.set(row, "考试对象名", shown.name);
    dw_1.select(row);
}

// A list that holds no batch yet takes the picker's for the import and the arrangement.
StampedBatch w_exam::batch_for_command() const {
    return shown.name.isEmpty() ? stamped(dw_3.batch()) : shown;
}

void w_exam::import_rows() {
    const StampedBatch batch = batch_for_command();
    import_list(dw_1, batch);
    // A list that showed none now shows the batch of its rows; the list was empty then.
    if (!dw_1.empty()) shown = batch;
}

// Tells of the first objection to sending the list, and shows its rows. Another copy may store rows, or delete the
// batch and make it again, while this one waits for the lock, so the transaction asks again.
bool w_exam::send(bool tells_success) {
    std::optional<ListedObjection> objection = sending_objection(dw_1, shown);
    if (objection) {
        notify("提示", objection->notice);
    } else {
        const auto write = [&] {
            if ((objection = sending_objection(dw_1, shown))) throw Error(objection->notice);
            dw_1.update();
        };
        if (tells_success ? save_and_report(sqlca, write) : commit_or_report(sqlca, write)) return true;
    }
    if (objection) dw_1.highlight(objection->rows);
    return false;
}

void w_exam::save() {
    dw_1.accept_text();
    send(true);
}

} // namespace exam
