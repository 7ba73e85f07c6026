/*
 * Lays out one grid of users beside four buttons and routes each button to a method of the same
 * window. The grid is read when the window opens, not when it is built. Adding, deleting and
 * saving each have their own handler, and the last button closes the window.
 */
#pragma once

#include "platform/ui/window.h"

// Every user, with the password masked.
Definition d_user();

// User maintenance: names, passwords and the right to maintain users.
class w_usermagage : public Window {
public:
    w_usermagage();

private:
    void on_open() override { dw_1.retrieve(); }
    void trim_name(const GridView::Entry &entry);
    void hide_password(const GridView::Entry &entry);
    bool is_admin(int row) const;
    void add_user();
    void delete_user();
    std::optional<QString> rights_fault() const;
    void save();

    GridView &dw_1 = grid("dw_1", {60, 60, 1290, 1480}, d_user());
    Button &cb_1 = button("cb_1", "添加", {1420, 60, 402, 112}, [this] { add_user(); });
    Button &cb_2 = button("cb_2", "删除", {1420, 220, 402, 112}, [this] { delete_user(); });
    Button &cb_3 = button("cb_3", "保存", {1420, 380, 402, 112}, [this] { save(); });
    Button &cb_4 = button("cb_4", "退出", {1420, 540, 402, 112}, [this] { close(); });
};
