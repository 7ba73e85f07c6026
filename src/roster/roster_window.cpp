#include "roster/roster_window.h"

#include "data/variables.h"
#include "excel/connection.h"
#include "excel/list_import.h"
#include "excel/template_copy.h"
#include "platform/ui/saving.h"
#include "roster/roster_rows.h"
#include "roster/roster_workbook.h"
#include "roster/save_checks.h"

w_drdc::w_drdc() : Window("编班界面", {4256, 2448}, Border::fixed) {
    add_idle_controls();
    st_1.setAlignment(Qt::AlignCenter);
    st_3.setAlignment(Qt::AlignCenter);
    dw_1.highlight_chosen_rows();
    dw_1.keys_choose_rows = false; // a faulty row's highlight is all that points it out
    dw_1.type_hint = type_hint;
    dw_1.on_entered = [this](const GridView::Entry &entry) {
        if (const QString warning = field_warning(entry.column, entry.value, batch.name); !warning.isEmpty())
            notify("提示", warning);
    };
}

// No command has a use for these.
void w_drdc::add_idle_controls() {
    worker("cb_10", "确定");
    unseen<QGroupBox>("gb_2");
    for (const char *name : {"sle_1", "sle_2"}) unseen<Field>(name);
    for (const char *name : {"st_2", "st_4", "st_5"}) unseen<Label>(name);
    work_grid("dw_3").append();
}

void w_drdc::on_open() {
    // Without its students the window is of no use but to go back from.
    working_buttons.disable();
    cb_6.setEnabled(true);
    if (!load({}, {})) return;
    st_3.setText("对象名：" + batch.name);
    working_buttons.enable();
}

bool w_drdc::load(const StudentFilter &filter, const QString &sort) {
    Definition roster = student_definition(batch, sort);
    roster.column("对象名").hidden = roster.column("主键").hidden = true;
    return build_student_list(dw_1, batch, std::move(roster), filter);
}

namespace {

// The roster's columns are those of its batch as it was when the roster opened: once another window has renamed the
// batch or changed its subjects, a grid or template made from them would put scores under the wrong subjects.
bool is_unchanged(const Batch &batch) {
    try {
        require_registered(batch);
        return true;
    } catch (const Error &change) {
        notify("提示", change.text());
        return false;
    }
}

} // namespace

void w_drdc::run_query() {
    if (!is_unchanged(batch)) return;
    exchange.leave(); // its student is a row of the roster that is being replaced
    if (load(student_query(), "总分 D")) dw_1.freeze_first_column();
}

void w_drdc::export_template() const {
    if (!is_unchanged(batch)) return;
    excel::export_headings(batch.name + "(excel文件模板)", roster_headings(batch), "文件头模板导出完成!");
}

void w_drdc::import_students() {
    if (!is_unchanged(batch)) return;
    const auto path = excel::connect() ? excel::choose_list() : std::nullopt;
    const auto cells = path ? excel::read_list(*path, &st_1) : std::nullopt;
    if (!cells) return;
    excel::UnreadableCells unreadable;
    RosterRows read = read_students(*cells, batch, unreadable);
    try {
        append_students(dw_1, std::move(read.students));
    } catch (const DatabaseError &no_keys) {
        return warn("提示", "更新数据失败", no_keys.text());
    }
    notify("提示", "数据导入完成!", excel::import_notes(*cells, read.end_of_list, roster_columns(batch), unreadable));
}

void w_drdc::add_student() {
    const int row = append_typed_student(dw_1, batch);
    dw_1.highlight({row});
    dw_1.focus_cell(row, "学号");
}

void w_drdc::sort_by_total() {
    dw_1.sort("总分 D");
    dw_1.freeze_first_column();
}

void w_drdc::save() {
    dw_1.accept_text();
    if (ready_to_store(dw_1, batch)) save_and_report(sqlca, [this] { send_roster(dw_1, batch); });
}

void w_drdc::ask_for_conditions() {
    dw_1.accept_text();
    if (dw_1.empty()) return notify("提示", "数据窗口没有数据，请导入或填入!");
    if (dw_1.has_changes()) return notify("提示", "数据已经被修改,请保存后在编班！");
    if (const auto fault = first_fault_before_distribution(rows_to_check(dw_1))) return tell(*fault);
    vorq.bjinfostr = "此对象总人数共有" + QString::number(dw_1.count()) + "人";
    open_for_batch("w_kephxz");
    cb_22.fire();
}

void w_drdc::open_for_batch(const QString &window) const {
    make_current(batch);
    desktop().open(window);
}

void w_drdc::go_back() {
    desktop().open("w_newbbdx");
    close();
}
