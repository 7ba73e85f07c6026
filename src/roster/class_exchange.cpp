#include "roster/class_exchange.h"

#include "data/variables.h"
#include "platform/ui/boxes.h"
#include "platform/ui/saving.h"
#include "roster/roster_rows.h"
#include "roster/save_checks.h"

namespace {

QString described(qint64 class_number, const Grid &students, int row) {
    return QString::number(class_number) + "班" + students.text(row, "姓名");
}

// Half an exchange would be stored if another copy of the program had moved the student since the row was read.
void move_student(Grid &students, int row, qint64 to_class) {
    const Value stored_now =
        sqlca.select_value("SELECT 班级 FROM allnewinfo WHERE 主键 = ?", {students.stored(row, "主键")});
    if (stored_now != students.stored(row, "班级"))
        throw Error(students.text(row, "姓名") + "的班级已在别处被修改。请重新打开名单后再调班。");
    students.set(row, "班级", to_class);
}

} // namespace

Definition d_tbbj() {
    return {.table = "allnewinfo",
            .columns = {{.name = "对象名", .width = 700}, {.name = "班级", .width = 290}},
            .where = "对象名 = ? AND 班级 <> ?",
            .distinct = true,
            .sort = "班级 A"};
}

Definition d_tbdetalsto() {
    Definition students{
        .table = "allnewinfo",
        .columns = columns_named({"学号", "姓名", "性别", "班级", "总分", "民族", "政治面貌", "对象名", "主键"}),
        .where = "对象名 = ? AND 班级 = ?",
        .key = {"学号", "姓名", "对象名"},
        .sort = "总分 D"};
    students.column("主键").hidden = true; // finds the partner in the roster even where numbers repeat
    return students;
}

Definition d_tbdetals() {
    Definition student = d_tbdetalsto();
    student.where += " AND 学号 = ?";
    return student;
}

ClassExchange::ClassExchange(Panel &window, const Batch &batch, GridView &roster, const Group &working_buttons)
    : window(window), batch(batch), roster(roster), working_buttons(working_buttons) {
    dw_5.on_row_chosen = [this](int row) { choose_class(row); };
    dw_6.on_row_chosen = [this](int row) { choose_partner(row); };
    panel.hide();
}

void ClassExchange::begin() {
    roster.accept_text();
    const auto mover = roster.current();
    if (!mover) return notify("提示", "请选择调班同学！");
    const auto class_number = roster.at(*mover, "班级").whole();
    if (!class_number) return notify("提示", "该同学还没有班级，不能调班！");
    // The exchange stores the roster's edits along with it.
    if (roster.has_changes() && !ready_to_store(roster, batch)) return;
    vorq.txabj = *class_number;
    if (!ask("提示", "是否确定对" + described(vorq.txabj, roster, *mover) + "调班？", Default::ok)) return;

    dw_5.retrieve({batch.name, vorq.txabj});
    dw_7.retrieve({batch.name, vorq.txabj, roster.at(*mover, "学号")});
    dw_6.clear();
    Group{roster}.hide();
    panel.show();
    working_buttons.disable();
    dw_5.widget().setFocus();
}

void ClassExchange::leave() {
    if (cb_14.isHidden()) return;
    working_buttons.enable();
    panel.hide();
    Group{roster}.show();
    roster.widget().setFocus();
}

void ClassExchange::choose_class(int row) {
    dw_6.retrieve({batch.name, dw_5.at(row, "班级")});
}

void ClassExchange::choose_partner(int row) {
    dw_6.highlight({row});
    vorq.dhxh = dw_6.at(row, "学号").whole_or_zero();
}

void ClassExchange::confirm() {
    if (dw_5.empty() || !roster.current()) return;
    const int mover = *roster.current(), partner = dw_6.current().value_or(0);
    // The mover can stand in the list too, while a new class typed into the roster is unsaved.
    if (dw_6.highlighted().empty() || dw_6.at(partner, "主键") == roster.at(mover, "主键"))
        return notify("提示", "请选择与之调班同学！");
    vorq.txbbj = dw_6.at(partner, "班级").whole_or_zero();
    const QString both = described(vorq.txabj, roster, mover) + "与" + described(vorq.txbbj, dw_6, partner);
    if (ask("提示", "是否确定对" + both + "互换？", Default::ok) && exchange(mover, partner)) leave();
}

bool ClassExchange::exchange(int mover, int partner) {
    // Edits were checked when the exchange began, and are checked again as they are stored.
    const RowCheck check = roster.has_changes() ? RowCheck::again : RowCheck::none;
    const auto change = [&] {
        move_student(roster, mover, vorq.txbbj);
        // A query may have left the partner out of the roster.
        const auto listed = roster.find("主键", dw_6.at(partner, "主键"));
        if (listed)
            move_student(roster, *listed, vorq.txabj);
        else
            move_student(dw_6, partner, vorq.txabj);
        send_roster(roster, batch, check);
    };
    return change_and_report(sqlca, {&roster, &dw_6}, change, {.success = "调班成功！", .failure = "调班失败！"});
}
