#include "batches/subject_batches_window.h"

#include "data/batch.h"
#include "data/stamp.h"
#include "data/variables.h"
#include "platform/ui/saving.h"

#include <deque>

Definition d_finddxm() {
    return {.table = "xkm_km",
            .columns = {{.name = "x_dxm", .heading = "对象名", .width = 890},
                        {.name = "x_date", .heading = "X Date", .read_only = true}},
            .where = "x_dxm LIKE ? AND x_dxm <> ''",
            .distinct = true,
            .key = {"x_dxm", "x_date"},
            .sort = "x_date D",
            .editable = true};
}

w_xkm::w_xkm() : Window("新建编班对象", {1961, 1844}, Border::resizable) {
    dw_2.on_row_chosen = [this](int row) { choose(row); };
    dw_2.keys_choose_rows = false; // Enter after a name must not hand the ticks to the next batch
}

void w_xkm::on_open() {
    dw_3.retrieve();
    list_all();
}

std::optional<int> w_xkm::find_row(const Identity &batch) const {
    for (const int row : dw_2.rows())
        if (identity(row) == batch) return row;
    return {};
}

void w_xkm::choose(int row) {
    dw_2.highlight({row});
    const bool has_subject_changes = dw_1.has_changes();
    if (has_subject_changes && ask("注意", "对象的科目已经被修改,是否存盘？", Default::cancel)) return save();
    // By the stored name: a name that has only been typed has no subjects or students yet. A namesake that another copy
    // has made since would show its rows as this one's; the highlight goes back to the row shown.
    const Identity batch = identity(row);
    if (!batch.stored_name.is_null() && !is_still_stored(batch.stored_name.text(), batch.stamp)) {
        const auto shown = selected ? find_row(*selected) : std::nullopt;
        return dw_2.highlight(shown ? std::vector{*shown} : std::vector<int>{});
    }
    selected.reset();
    dw_1.retrieve({batch.stored_name});
    dw_4.retrieve({batch.stored_name});
    seen = show_ticks(dw_3, dw_1);
    selected = batch;
    vorq.dxm = dw_2.text(row, "x_dxm");
    if (has_subject_changes) list_all();
}

void w_xkm::new_batch() {
    vorq.ls_date = creation_stamp(QDateTime::currentDateTime());
    dw_2.accept_text();
    if (dw_2.has_changes() && ask("提示", "对象已经被修改,是否存盘后再新建？", Default::cancel)) {
        if (has_tick(dw_3)) return save();
        if (!ask("提示", "所建对象没有选择科目不能保存,是否添加科目？", Default::cancel)) list_all();
        return;
    }
    list_all();
    dw_2.focus_cell(dw_2.insert(0, {Value(), vorq.ls_date}), "x_dxm");
}

void w_xkm::delete_batch() {
    if (!dw_2.current()) return;
    const Identity batch = identity(*dw_2.current());
    dw_4.retrieve({batch.stored_name});
    const bool is_empty = dw_4.empty();
    if (!is_empty && !ask("注意", "对象已经有数据，是否删除？", Default::cancel)) return;
    dw_2.remove_current();
    std::erase(deleted_unasked, batch);
    if (is_empty && !batch.stored_name.is_null()) deleted_unasked.push_back(batch);
}

bool w_xkm::is_deleted(const Identity &batch) const {
    const Record names = dw_2.deleted("x_dxm"), stamps = dw_2.deleted("x_date");
    for (int row = 0; row < names.size(); ++row)
        if (Identity{names[row], stamps[row]} == batch) return true;
    return false;
}

void w_xkm::save() {
    dw_2.accept_text();
    const auto row = selected ? find_row(*selected) : std::nullopt;
    // Off the list, as after its last subject was unticked or a search, the batch is still the one that gets the ticks;
    // a new row that was deleted before it was ever saved is no batch at all.
    const bool is_unlisted = selected && !row && !selected->stored_name.is_null() && !is_deleted(*selected);
    const auto unlisted = is_unlisted ? selected : std::nullopt;
    constexpr auto unsound = "存在重复对象或对象空不能保存，请校正！";
    if (!names_are_sound()) return notify("提示信息", unsound);
    const auto write = [&] {
        if (!names_are_sound()) throw Error(unsound); // again: another copy may have taken a name since
        require_unchanged_elsewhere(row && !selected->stored_name.is_null() ? selected : unlisted);
        send_students();
        dw_2.update();
        if (row)
            send_ticks(dw_3, dw_1, dw_2.at(*row, "x_dxm"), dw_2.at(*row, "x_date"));
        else if (unlisted)
            send_ticks(dw_3, dw_1, unlisted->stored_name, unlisted->stamp);
    };
    if (!save_and_report(sqlca, write)) return;
    if (row || unlisted) seen = show_ticks(dw_3, dw_1);
    if (row) {
        selected = identity(*row);
        vorq.dxm = selected->stored_name.text();
    } else if (!unlisted) {
        selected.reset();
        dw_1.clear();
    }
    list_all();
    keep_names_of_unlisted();
}

// Inside the save: another copy may have renamed or deleted a batch that it deletes, renames or gives ticks, and made a
// namesake, or may have given the batch other subjects. `ticked` is the stored batch that gets the ticks.
void w_xkm::require_unchanged_elsewhere(const std::optional<Identity> &ticked) const {
    const Record names = dw_2.deleted("x_dxm"), stamps = dw_2.deleted("x_date");
    for (qsizetype i = 0; i < names.size(); ++i) require_stored(names[i].text(), stamps[i]);
    for (const int row : dw_2.rows())
        if (!dw_2.is_new(row) && dw_2.is_pending(row))
            require_stored(identity(row).stored_name.text(), identity(row).stamp);
    if (!ticked) return;
    const QString name = ticked->stored_name.text();
    // Off the list it has no rows left, and its ticks store it again, unless another copy has taken its name since.
    if (find_row(*ticked) || is_stored_batch_name(name)) require_seen(name, ticked->stamp, seen);
}

// A name is also taken by a batch that the list does not show: one that a search has left out, one of the register
// that has no subjects, and one that a save here has taken off the list. A batch is not renamed onto students of no
// batch either.
bool w_xkm::names_are_sound() const {
    const auto is_taken = [this](int row) {
        const Value &name = dw_2.at(row, "x_dxm");
        return is_taken_batch_name(name.text(), identity(row).stored_name) ||
               std::ranges::find(off_the_list, name, &Identity::stored_name) != off_the_list.end();
    };
    const Record names = dw_2.values("x_dxm");
    Record listed = dw_2.deleted("x_dxm");
    for (const int row : dw_2.rows()) listed += identity(row).stored_name;
    return std::ranges::none_of(dw_2.rows(), [&](int row) {
        const Value &name = names[row];
        return name.is_empty() || names.count(name) > 1 || (!listed.contains(name) && is_taken(row));
    });
}

// After a save: the selected batch may be one that it took off the list, whose name then stays taken while the window
// is open, whichever row is current; a batch that is back on the list needs no keeping.
void w_xkm::keep_names_of_unlisted() {
    std::erase_if(off_the_list, [this](const Identity &batch) { return find_row(batch).has_value(); });
    if (!selected || selected->stored_name.is_null() || find_row(*selected)) return;
    if (std::ranges::find(off_the_list, *selected) == off_the_list.end()) off_the_list.push_back(*selected);
}

// All are read before any is written, so that two batches can swap their names.
void w_xkm::send_students() const {
    std::deque<Grid> groups;
    const auto students_leaving = [&](const Value &name) -> Grid & {
        Grid &students = groups.emplace_back(sqlca, d_delete());
        const auto namesake = dw_2.find("x_dxm", name);
        if (!namesake || identity(*namesake).stored_name != name) students.retrieve({name});
        return students;
    };
    const Record deleted = dw_2.deleted("x_dxm"), stamps = dw_2.deleted("x_date");
    for (qsizetype i = 0; i < deleted.size(); ++i) {
        Grid &students = students_leaving(deleted[i]);
        // Another copy may have stored them since the deletion was chosen without a question.
        if (!students.empty() &&
            std::ranges::find(deleted_unasked, Identity{deleted[i], stamps[i]}) != deleted_unasked.end())
            throw Error(filled_since_chosen(deleted[i].text()));
        students.remove_all();
    }
    for (const int row : dw_2.rows())
        if (!dw_2.is_new(row)) students_leaving(identity(row).stored_name).set_all("对象名", dw_2.at(row, "x_dxm"));
    for (Grid &students : groups) students.update();
}

void w_xkm::start_assignment() {
    dw_2.accept_text();
    if (dw_2.has_changes())
        ask("提示", "对象已经被修改,请保存后在执行编班！", Default::cancel);
    else if (selected && find_row(*selected))
        hand_over(*this, selected->stored_name.text(), selected->stamp, dw_1);
    else
        hand_over(*this, vorq.dxm, std::nullopt, dw_1);
}

void w_xkm::add_subject_row() {
    const int row = dw_1.append();
    dw_1.set(row, "x_dxm", vorq.dxm);
    dw_1.set(row, "x_xh", row + 1);
}

void w_xkm::delete_subject_row() {
    if (dw_1.count() != 1 ||
        ask("注意", "删除此科目则相应的对象不存在科目，故相应的对象也将删除，是否删除？", Default::cancel))
        dw_1.remove_current();
}
