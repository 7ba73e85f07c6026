#include "exam/register_window.h"

#include "data/stamp.h"
#include "data/variables.h"
#include "platform/ui/saving.h"

#include <QAbstractScrollArea>

namespace exam {
namespace {

// Whether the register rows hold a row of this name and stamp.
bool holds(const Grid &register_rows, const Value &name, const Value &stamp) {
    return std::ranges::any_of(register_rows.rows(), [&](int row) {
        return register_rows.at(row, "exam_dxm") == name && register_rows.at(row, "exam_date") == stamp;
    });
}

// The register as it is stored now, which another copy may have changed since the window read it.
std::unique_ptr<Grid> stored_register() {
    auto stored = std::make_unique<Grid>(sqlca, d_newksdx());
    stored->retrieve();
    return stored;
}

// All new names are given in one statement, so that two batches can swap theirs.
void move_examinees(const Destinations &destinations) {
    Record pairs, old_names;
    for (const auto &[name, destination] : destinations) {
        if (!destination) {
            sqlca.execute("DELETE FROM exam WHERE 考试对象名 = ?", {name});
        } else if (destination != name) {
            pairs += {name, *destination};
            old_names += name;
        }
    }
    if (old_names.isEmpty()) return;
    sqlca.execute("UPDATE exam SET 考试对象名 = CASE 考试对象名" +
                      QString(" WHEN ? THEN ?").repeated(old_names.size()) + " END WHERE 考试对象名 IN (?" +
                      QString(", ?").repeated(old_names.size() - 1) + ")",
                  pairs + old_names);
}

} // namespace

w_newksdx::w_newksdx() : Window("新建考试对象", {1755, 1400}, Border::resizable) {
    stays_above = "w_exam";
    // The stamps lie out of sight, to the right of the names.
    static_cast<QAbstractScrollArea &>(dw_1.widget()).setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dw_1.on_row_chosen = [this](int row) { load_examinees(row); };
    dw_1.may_enter = [this](const GridView::Entry &entry) {
        vorq.ksdx = dw_1.text(entry.row, "exam_dxm");
        return true;
    };
}

// The list window starts afresh, so that its picker offers the batches as they now are.
void w_newksdx::on_close() {
    desktop().reopen("w_exam");
    desktop().post_click("w_exam", "cb_13");
}

void w_newksdx::reload() {
    dw_1.retrieve();
    dw_3.retrieve();
    deleted_unasked.clear();
}

void w_newksdx::load_examinees(int row) {
    dw_2.retrieve({dw_1.stored(row, "exam_dxm")});
}

void w_newksdx::add_batch() {
    vorq.ls_date = creation_stamp(QDateTime::currentDateTime());
    const int row = dw_1.insert(0);
    dw_1.set(row, "exam_date", vorq.ls_date);
    dw_1.focus_cell(row, "exam_dxm");
}

void w_newksdx::delete_batch() {
    dw_1.accept_text();
    const auto row = dw_1.current();
    if (!row) return;
    load_examinees(*row);
    const QString question = "此对象已经有数据，是否删除对象 '" + dw_1.text(*row, "exam_dxm") + "'?";
    if (!dw_2.empty() && !ask_with_warning("提示", question)) return reload();
    if (dw_2.empty()) deleted_unasked += dw_1.stored(*row, "exam_dxm").text();
    dw_1.remove_current();
    dw_2.clear();
}

// Another copy may store examinees while this one waits for the lock, so the transaction asks again.
void w_newksdx::save() {
    dw_1.accept_text();
    if (const auto found = objection(destinations())) return notify("提示", *found);
    const auto write = [&] {
        const Destinations moves = destinations();
        if (const auto found = objection(moves)) throw Error(*found);
        dw_1.update();
        move_examinees(moves);
    };
    if (save_and_report(sqlca, write)) reload();
}

// The names are checked against the register as stored, which may hold batches that another copy has made since.
std::optional<QString> w_newksdx::objection(const Destinations &moves) const {
    // Nobody was asked whether these examinees may go: they came after the batch was deleted in the list.
    for (const QString &name : deleted_unasked)
        if (const auto found = moves.find(name); found != moves.end() && !found->second)
            return "考试对象“" + name + "”已经有数据，请重新打开本窗口再删除。";
    const auto stored = stored_register();
    return rename_objection(moves, names_after_saving(*stored), stored->texts("exam_dxm"));
}

// Those of the list, and those of the rows that another copy has stored since the list was read.
QStringList w_newksdx::names_after_saving(const Grid &stored) const {
    QStringList names = dw_1.texts("exam_dxm");
    for (const int row : stored.rows())
        if (!holds(dw_3, stored.at(row, "exam_dxm"), stored.at(row, "exam_date")))
            names += stored.text(row, "exam_dxm");
    return names;
}

// Whether the register holds a batch of this name that the window has read, and not only a namesake that another copy
// has made since, which is another batch.
bool w_newksdx::holds_batch_read(const Grid &stored, const QString &name) const {
    return std::ranges::any_of(stored.rows(), [&](int row) {
        return stored.text(row, "exam_dxm") == name && holds(dw_3, name, stored.at(row, "exam_date"));
    });
}

Destinations w_newksdx::destinations() const {
    Grid populated(sqlca, d_examobject());
    populated.retrieve();
    QStringList carried_names = populated.texts("考试对象名");
    carried_names.removeAll(QString());

    std::vector<BatchName> remaining;
    for (const int row : dw_1.rows())
        remaining.push_back({dw_1.stored(row, "exam_dxm").text(), dw_1.text(row, "exam_dxm")});
    // Examinees of no batch that the window has read count as a batch that keeps its name: they stay, and no others
    // may join them.
    const auto stored = stored_register();
    for (const QString &name : carried_names)
        if (!holds_batch_read(*stored, name)) remaining.push_back({name, name});
    return find_destinations(carried_names, remaining);
}

} // namespace exam
