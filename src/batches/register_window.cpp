#include "batches/register_window.h"

#include "data/batch.h"
#include "data/stamp.h"
#include "data/variables.h"
#include "platform/ui/saving.h"
#include "platform/value/text.h"

w_newbbdx::w_newbbdx() : Window("新建编班对象", {1915, 2028}, Border::resizable) {
    dw_1.on_row_chosen = [this](int row) { select(row); };
    sle_1.on_enter = [this] { sle_1.clear(); };
    for (Field *name : {&sle_1, &sle_2}) name->on_leave = [this, name] { check_length(*name); };
}

void w_newbbdx::on_open() {
    close_panel();
    dw_3.retrieve();
    cb_14.fire();
}

// Other windows set dxm too, so each command starts by making it name the selected batch again.
std::optional<int> w_newbbdx::publish_selection() const {
    const auto row = dw_1.highlighted().empty() ? std::nullopt : dw_1.current();
    vorq.dxm = row ? dw_1.text(*row, "n_dxm") : QString();
    return row;
}

std::optional<int> w_newbbdx::require_selection() const {
    const auto row = publish_selection();
    if (!vorq.dxm.isEmpty()) return row;
    notify("提示", "请选择对象名");
    return {};
}

void w_newbbdx::select(int row) {
    // A namesake made since would show its rows as this batch's; the cursor goes back to the row on show.
    if (!dw_1.is_new(row) && !is_still_stored(dw_1.text(row, "n_dxm"), dw_1.at(row, "n_date"))) {
        if (const auto shown = dw_1.highlighted(); !shown.empty()) dw_1.select(shown.front());
        return;
    }
    // Selected only once it has been read, or a save could give it the ticks of the batch before.
    dw_1.highlight({});
    publish_selection();
    read_contents(row);
    seen_subjects = show_ticks(dw_3, dw_2);
    dw_1.select(row);
    publish_selection();
}

void w_newbbdx::select_newest() {
    reload_list();
    if (!dw_1.empty()) select(0);
}

void w_newbbdx::read_contents(int row) {
    const Value &name = dw_1.at(row, "n_dxm");
    // A new batch has nothing stored but the students of no batch that it takes over. Under a name that another copy
    // has stored since, they and the subject rows are that batch's.
    if (dw_1.is_new(row) && is_stored_batch_name(name.text())) {
        dw_2.clear();
        dw_4.clear();
        return;
    }
    dw_2.retrieve({name});
    dw_4.retrieve({name});
}

void w_newbbdx::reload_list() {
    vorq.dxm.clear();
    dw_1.retrieve();
}

void w_newbbdx::open_panel(const Group &form, Field &name, const QString &text) {
    form.show_in_view();
    name.setText(text);
    cb_9.fire();
}

void w_newbbdx::close_panel() {
    new_name_form.hide();
    rename_form.hide();
    cb_10.fire();
}

bool w_newbbdx::check_length(Field &name) const {
    constexpr int longest_name = 25;
    if (name.isHidden() || character_count(name.text()) <= longest_name) return true;
    notify("提示", "对象名只能在25个汉字以内！");
    publish_selection();
    name.setText(vorq.dxm);
    return false;
}

void w_newbbdx::add_batch() {
    if (!check_length(sle_1)) return;
    const QString name = sle_1.text();
    if (name.isEmpty() || name == prompt || name == first_prompt) return notify("提示", "请输入新建对象名！");
    // A batch of the older window, or one that another copy has added, is not listed, but takes its name all the same.
    if (const auto taken = dw_1.find("n_dxm", name); taken || is_stored_batch_name(name)) {
        notify("提示", add_refused);
        if (taken) select(*taken);
    } else {
        vorq.ls_date = creation_stamp(QDateTime::currentDateTime());
        select(dw_1.insert(0, {name, vorq.ls_date}));
        dw_3.retrieve();
    }
    close_panel();
}

void w_newbbdx::begin_rename() {
    if (require_selection() && ask("提示", "是否确认更改'" + vorq.dxm + "'", Default::cancel))
        open_panel(rename_form, sle_2, vorq.dxm);
}

void w_newbbdx::rename_batch() {
    const auto row = require_selection();
    if (!row || !check_length(sle_2)) return;
    const QString name = sle_2.text();
    if (name.isEmpty() || name == prompt) return notify("提示", "请输入更改对象名！");
    const auto taken = dw_1.find("n_dxm", name);
    // By the name that it has now: a new batch has taken over the students of its name, and would carry them along.
    const Value current_name = dw_1.at(*row, "n_dxm"), stamp = dw_1.at(*row, "n_date");
    if ((taken && taken != row) || (!taken && is_taken_batch_name(name, current_name))) {
        // Pointed out only while the notice is up: the next name is still meant for the selected batch.
        if (taken) dw_1.highlight({*taken});
        notify("提示", rename_refused);
        return dw_1.highlight({*row});
    }
    const auto change = [&] {
        // Its name may belong to a namesake that another copy has made since.
        if (!dw_1.is_new(*row)) require_stored(current_name.text(), stamp);
        if (is_taken_batch_name(name, current_name)) throw Error(rename_refused); // again, now that nobody can write
        read_contents(*row); // afresh: students may have been saved since the batch was clicked
        dw_1.set(*row, "n_dxm", name);
        refuse_taken_names();
        dw_2.set_all("x_dxm", name);
        dw_4.set_all("对象名", name);
    };
    if (save_changes(change, "存盘成功！", "存盘失败！")) close_panel();
}

void w_newbbdx::save() {
    const auto row = require_selection();
    if (!row) return;
    const Value name = dw_1.at(*row, "n_dxm"), stamp = dw_1.at(*row, "n_date");
    const auto change = [&] {
        refuse_taken_names();
        // Ticks sent under a name that another copy has just given up would make a batch without a register row, and
        // ticks of subjects as they were would take away those that it has given the batch since.
        if (!dw_1.is_new(*row)) require_seen(name.text(), stamp, seen_subjects);
        send_ticks(dw_3, dw_2, name, stamp);
    };
    if (save_changes(change, "存盘成功！", "存盘失败！")) cb_13.fire();
}

void w_newbbdx::delete_batch() {
    const auto row = require_selection();
    if (!row) return;
    const Value name = dw_1.at(*row, "n_dxm"), stamp = dw_1.at(*row, "n_date");
    read_contents(*row);
    const QString question = "删除对象'" + vorq.dxm + "'时将会删除对应科目与学生信息,删除将无法恢复,是否删除？";
    const bool was_empty = dw_2.empty() && dw_4.empty();
    if (!was_empty && !ask("提示", question, Default::cancel)) return;
    const auto change = [&] {
        // Not a namesake that another copy has made since.
        if (!dw_1.is_new(*row)) require_stored(name.text(), stamp);
        read_contents(*row); // again, now that nobody else can write
        // What another copy has stored since is deleted only after the question.
        if (was_empty && !(dw_2.empty() && dw_4.empty())) throw Error(filled_since_chosen(vorq.dxm));
        dw_1.remove_current();
        refuse_taken_names(); // of the new batches that the deletion stores with it
        dw_2.remove_all();
        dw_4.remove_all();
    };
    if (save_changes(change, "删除成功！", "删除失败！")) show_ticks(dw_3, dw_2);
}

void w_newbbdx::start_assignment() {
    if (dw_1.has_changes()) return notify("提示", "对象已经被修改,请点击‘保存’后在执行编班！");
    const auto row = require_selection();
    if (!row) return;
    dw_2.retrieve({vorq.dxm});
    hand_over(*this, vorq.dxm, dw_1.at(*row, "n_date"), dw_2);
}

// After a success no batch is selected; after a failure the grids are as before, with the batch still selected.
bool w_newbbdx::save_changes(const Handler &change, const QString &success, const QString &failure) {
    const bool saved = change_and_report(sqlca, {&dw_1, &dw_2, &dw_4}, change, {"提示", success, failure});
    if (saved) reload_list();
    return saved;
}

// Again inside each save, before it writes anything of its own: another copy may have taken a name since it was
// typed. Each new row and the renamed one are stored by the save.
void w_newbbdx::refuse_taken_names() const {
    for (const int row : dw_1.rows())
        if (dw_1.is_pending(row) && is_taken_batch_name(dw_1.text(row, "n_dxm"), dw_1.stored(row, "n_dxm")))
            throw Error(dw_1.is_new(row) ? add_refused : rename_refused);
}
