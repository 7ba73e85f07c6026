#include "app/users_window.h"

#include "data/password.h"
#include "data/variables.h"
#include "platform/ui/saving.h"
#include "platform/value/text.h"

Definition d_user() {
    return {.table = "userinfo",
            .columns = {{.name = "u_yhm", .heading = "用户名", .width = 510},
                        {.name = "u_mm",
                         .heading = "密码",
                         .width = 390,
                         .masked = true,
                         .stands_for_nothing = [](const Value &stored) { return is_empty_password(stored.text()); }},
                        {.name = "flag", .heading = "否管理员", .width = 320, .tick = Tick{1, 0, "是否"}},
                        {.name = "u_id", .hidden = true}},
            .key = {"u_yhm", "u_id"},
            .editable = true};
}

w_usermagage::w_usermagage() : Window("用户管理界面", {1883, 1604}, Border::fixed) {
    dw_1.widget().setAccessibleName("用户管理");
    dw_1.on_entered = [this](const GridView::Entry &entry) {
        trim_name(entry);
        hide_password(entry);
    };
}

// The login trims the name that is typed, so a name stored with blanks around it could never sign in.
void w_usermagage::trim_name(const GridView::Entry &entry) {
    if (entry.column != "u_yhm" || entry.value.is_null()) return;
    const QString name = trim_blanks(entry.value.text());
    dw_1.set(entry.row, "u_yhm", name.isEmpty() ? Value() : Value(name));
}

// Hashed as it is entered, so that the grid never holds a password that a save could store as it is. An emptied cell
// is the empty password, which signs in like any other; a password never entered stays null and signs in nobody.
void w_usermagage::hide_password(const GridView::Entry &entry) {
    if (entry.column != "u_mm") return;
    dw_1.set(entry.row, "u_mm", dw_1.stored(entry.row, "u_mm")); // what stays if the hashing fails
    dw_1.set(entry.row, "u_mm", hash_password(entry.value.text()));
}

void w_usermagage::add_user() {
    const Value next_id = sqlca.select_value("SELECT coalesce(max(u_id), 0) + 1 FROM userinfo");
    dw_1.set(dw_1.append(), "u_id", next_id);
}

// By the name as last stored: a row stops being admin's only once another name for it is saved, so that typing over
// the name or clearing it cannot make way for a deletion.
bool w_usermagage::is_admin(int row) const {
    return dw_1.stored(row, "u_yhm") == "admin";
}

void w_usermagage::delete_user() {
    if (dw_1.current() && is_admin(*dw_1.current())) return notify("提示", "管理员账户不能删除！");
    dw_1.remove_current();
}

// As the users would then be stored: before the save to explain, and inside it against another copy's changes.
std::optional<QString> w_usermagage::rights_fault() const {
    const int name = dw_1.position("u_yhm"), password = dw_1.position("u_mm"), flag = dw_1.position("flag");
    bool someone_keeps_users = false;
    for (const auto &[values, row, is_written] : dw_1.after_update({}, {})) {
        if ((values[name] == "admin" || (row && is_admin(*row))) && values[flag] == 0)
            return "管理员admin权限不能修改！";
        // Only a user who can sign in can keep the users, a forgotten password among them.
        someone_keeps_users |= values[flag] == 1 && !values[name].is_null() && !values[password].is_null();
    }
    if (!someone_keeps_users)
        return "至少要留一个勾选了“是否”、有用户名和密码的用户，否则再也没有人能打开用户定义，所以没有保存。";
    return {};
}

void w_usermagage::save() {
    dw_1.accept_text();
    if (const auto fault = rights_fault()) return notify("提示", *fault);
    const auto write = [this] {
        if (const auto fault = rights_fault()) throw Error(*fault);
        dw_1.update();
    };
    if (save_and_report(sqlca, write, {.title = "提示", .failure = "数据存盘失败！"})) dw_1.retrieve();
}
