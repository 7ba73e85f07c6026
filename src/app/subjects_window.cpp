#include "app/subjects_window.h"

#include "data/schema.h"
#include "data/variables.h"
#include "platform/ui/saving.h"

namespace {

// Whether one of the first `among` values comes again. Nulls take no part.
bool has_repeat(const Record &values, qsizetype among) {
    return std::ranges::any_of(values.first(among),
                               [&](const Value &value) { return !value.is_null() && values.count(value) > 1; });
}

} // namespace

Definition d_kminfo() {
    return {.table = "kcinfo",
            .columns = {{.name = "k_id", .heading = "编号", .width = 260},
                        {.name = "k_mc", .heading = "科目名称", .width = 630}},
            .key = {"k_id"},
            .sort = "k_id A",
            .editable = true};
}

Definition d_definekepd() {
    return {.table = "xkm_km", .columns = {{"x_kmnew", "X Kmnew"}}, .distinct = true};
}

w_kmdefine::w_kmdefine() : Window("科目定义", {1774, 1660}, Border::resizable) {
    dw_1.may_enter = [this](const GridView::Entry &entry) { return may_change(entry.row); };
}

void w_kmdefine::reload() {
    dw_1.retrieve();
    dw_2.retrieve();
}

bool w_kmdefine::is_in_use(int row) const {
    const Value &subject = dw_1.at(row, "k_mc");
    return !subject.is_null() && dw_2.find("x_kmnew", subject);
}

bool w_kmdefine::may_change(int row) {
    if (!dw_1.has_changes() || !is_in_use(row)) return true;
    if (ask("提示", "科目已经被修改,如果修改则其对象的科目将不存在。是否修改？", Default::cancel)) return true;
    reload();
    return false;
}

void w_kmdefine::add_subject() {
    const int row = dw_1.append();
    dw_1.set(row, "k_id", row + 1);
}

void w_kmdefine::delete_subject() {
    const auto row = dw_1.current();
    if (!row) return;
    const QString question =
        dw_1.text(*row, "k_mc") + "科目已经被对象引用,如果删除将会丢失其对象的科目数据。是否删除？";
    if (!is_in_use(*row) || ask("提示", question, Default::cancel)) dw_1.remove_current();
}

void w_kmdefine::save() {
    dw_1.accept_text();
    if (!has_no_repeats()) return;
    for (const int row : dw_1.rows()) {
        if (!dw_1.at(row, "k_mc").is_empty()) continue;
        notify("提示", "科目不是为空！");
        return dw_1.highlight({row});
    }
    const auto write = [this] {
        refuse_stored_repeats();
        for (const int row : dw_1.rows()) give_score_column(row);
        dw_1.update();
    };
    if (save_and_report(sqlca, write)) reload();
}

bool w_kmdefine::has_no_repeats() const {
    const bool number_repeats = has_repeat(dw_1.values("k_id"), dw_1.count());
    if (number_repeats) notify("提示信息", "编号不能重复，请校正！");
    // The save is refused already, so only the first name is looked at.
    const bool name_repeats = has_repeat(dw_1.values("k_mc"), number_repeats ? 1 : dw_1.count());
    if (name_repeats) notify("提示信息", "添加科目重复，请校正！");
    return !number_repeats && !name_repeats;
}

// Inside the save, against the catalogue as it would then be stored: another copy may have added subjects since it was
// read. Names that differ only in case would share one score column. Only new numbers and names are compared, with
// every other row: a clash between others is an old one.
void w_kmdefine::refuse_stored_repeats() {
    const int number = dw_1.position("k_id"), name = dw_1.position("k_mc");
    const std::vector<ProspectiveRow> catalogue = dw_1.after_update({}, {});
    for (const ProspectiveRow &mine : catalogue) {
        if (!mine.is_written) continue;
        const int row = *mine.row;
        const auto is_new = [&](int column) { return dw_1.stored(row, column) != dw_1.at(row, column); };
        const QString subject = mine.values[name].text();
        for (const ProspectiveRow &other : catalogue) {
            if (&other == &mine) continue;
            const QString other_subject = other.values[name].text();
            QString clash;
            if (is_new(number) && !mine.values[number].is_null() && other.values[number] == mine.values[number])
                clash = "编号不能重复，请校正！";
            else if (is_new(name) && other_subject == subject)
                clash = "添加科目重复，请校正！";
            else if (is_new(name) && subject.compare(other_subject, Qt::CaseInsensitive) == 0)
                clash = "“" + subject + "”与“" + other_subject + "”只有大小写不同。";
            if (clash.isEmpty()) continue;
            dw_1.select(row);
            throw Error(clash);
        }
    }
}

// A subject that was deleted and comes back finds its old column, with the scores in it.
void w_kmdefine::give_score_column(int row) try {
    const QString subject = dw_1.text(row, "k_mc");
    if (is_built_in_column("allnewinfo", subject)) throw Error("“" + subject + "”是学生表固有的列，不能用作科目名称。");
    if (!sqlca.has_column("allnewinfo", subject)) sqlca.add_column("allnewinfo", subject, {ColumnType::number});
} catch (const Error &) {
    dw_1.select(row);
    throw;
}
