#pragma once

#include "platform/ui/window.h"

// A form of a user name and a password, with no table behind it.
Definition d_1234();

// The first window: signs a user in and opens the main window.
class w_login : public Window {
public:
    w_login();

private:
    void decorate();
    void log_in();

    Field &sle_zh = field("sle_zh", {1280, 690, 640, 112}); // user name
    Field &sle_mm = field("sle_mm", {1280, 860, 640, 112}); // password
    Button &pb_1 = button("pb_1", "登陆", {987, 1064, 347, 128}, [this] { log_in(); });
    Button &pb_2 = button("pb_2", "取消", {1518, 1064, 347, 128}, [this] { close(); });
    Worker &cb_1 = worker("cb_1", "登陆", [this] { log_in(); });
    Worker &cb_2 = worker("cb_2", "取消", [this] { close(); });
    Grid &dw_1 = work_grid("dw_1", d_1234());

    int ii_errorcounts = 0; // failed attempts
};
