/*
 * Turns a batch's subject rows into ticks and ticks back into subject rows, and checks that the
 * batch is still the one that was read. show_ticks() yields the record that require_seen() later
 * compares with the database, before send_ticks() replaces the stored rows. The checks report by
 * throwing Error, which aborts a save; is_still_stored() and hand_over() catch it and show a
 * notice instead.
 */
#include "batches/batch_steps.h"

#include "data/batch.h"
#include "data/totals.h"
#include "data/variables.h"

namespace {

constexpr int ticked = -1, unticked = 0;

} // namespace

Definition d_kminfoobjectxz() {
    return {.table = "kcinfo",
            .columns = {{.name = "k_id", .heading = "选择", .width = 170, .tick = Tick{ticked, unticked}},
                        {.name = "k_mc", .heading = "科目名称", .read_only = true}},
            .sort = "k_id A",
            .editable = true};
}

Definition d_delete() {
    return {.table = "allnewinfo",
            .columns = columns_named(
                {"对象名", "主键", "学号", "姓名", "性别", "出生年月", "家庭地址", "监护人", "监护人联系方式"}),
            .where = "对象名 = ?",
            .key = {"主键", "学号", "姓名", "性别"}};
}

SeenSubjects show_ticks(Grid &ticks, const Grid &subject_rows) {
    // With subject rows A and B and a catalogue of A and C, read becomes A, B but ticked only A.
    SeenSubjects seen{subjects_in(subject_rows), {}};
    for (const int row : ticks.rows()) {
        const Value &subject = ticks.at(row, "k_mc");
        const bool is_ticked = !subject.is_null() && subject_rows.find("x_kmnew", subject);
        ticks.set(row, "k_id", is_ticked ? ticked : unticked);
        if (is_ticked) seen.ticked += subject.text();
    }
    return seen;
}

void require_seen(const QString &batch, const Value &stamp, const SeenSubjects &seen) {
    // Suppose A, B and C were read and only A had a tick. If the catalogue now has B but not C,
    // the list to check is A, C, so a batch stored with A, B, C is refused rather than losing B
    // unseen.
    Batch as_seen{batch, {}, stamp};
    for (const QString &subject : seen.read)
        if (seen.ticked.contains(subject) || !sqlca.finds_row("SELECT 1 FROM kcinfo WHERE k_mc = ?", {subject}))
            as_seen.subjects += subject;
    require_registered(as_seen);
}

bool has_tick(const Grid &ticks) {
    return ticks.find("k_id", ticked).has_value();
}

void send_ticks(const Grid &ticks, Grid &subject_rows, const Value &batch, const Value &stamp) {
    subject_rows.retrieve({batch});
    // Reading first makes the stored rows known to the grid, so that the one update() below
    // deletes them and inserts the ticked ones. With A, B stored and B, C ticked, A and B go, and
    // B and C are added.
    subject_rows.remove_all();
    for (const int row : ticks.rows()) {
        if (ticks.at(row, "k_id") != ticked) continue;
        const int added = subject_rows.append();
        subject_rows.set(added, "x_dxm", batch);
        subject_rows.set(added, "x_kmnew", ticks.at(row, "k_mc"));
        subject_rows.set(added, "x_date", stamp);
    }
    subject_rows.update();
    // Taken from the rows just sent, so the totals follow the new subjects.
    store_totals({batch.text(), subjects_in(subject_rows)});
}

QString filled_since_chosen(const QString &batch) {
    return "对象'" + batch + "'刚刚有了科目或学生，请重新删除。";
}

bool is_still_stored(const QString &batch, const Value &stamp) {
    try {
        require_stored(batch, stamp);
        return true;
    } catch (const Error &gone) {
        notify("提示", gone.text());
        return false;
    }
}

void hand_over(Window &from, const QString &batch, const std::optional<Value> &stamp, const Grid &subject_rows) {
    if (!ask("提示", "是否对" + batch + "对象执行编班？", Default::cancel)) return;
    try {
        if (stamp) require_stored(batch, *stamp); // after the question, which another copy need not wait for
        make_current(batch_from(batch, subject_rows));
    } catch (const Error &refusal) {
        return notify("提示", refusal.text());
    }
    // Reached only once the batch is current; a refusal leaves the window open.
    desktop().reopen("w_drdc");
    from.close();
}
