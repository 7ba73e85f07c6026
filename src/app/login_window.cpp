/*
 * Lays out the login form and decides what follows an attempt: the main window, another try, or
 * the end after the third failure. The fields and buttons are created by the member initializers
 * in the class, so the constructor and decorate() can already refer to them.
 */
#include "app/login_window.h"

#include "app/sign_in.h"
#include "platform/ui/appearance.h"
#include "platform/value/text.h"

// The windows in spare_windows.cpp build their entry fields from these columns, so a change to a
// length, heading or mask shows there, not in the fields of w_login.
Definition d_1234() {
    constexpr ColumnType short_text{.length = 16};
    return {.columns = {{.name = "user_no", .heading = "用户：", .type = short_text},
                        {.name = "password", .heading = "密码：", .type = short_text, .masked = true}},
            .editable = true};
}

w_login::w_login() : Window("Brevant登录界面", {2862, 1828}, Border::fixed) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    decorate();
    sle_mm.setEchoMode(QLineEdit::Password);
    pb_1.show_picture("pic/long.bmp");
    pb_2.show_picture("pic/off.bmp");
    default_button = &pb_1;
    enter_presses_default = true; // signs in even from 取消
    dw_1.append();
}

void w_login::decorate() {
    label("st_4", {}, {0, 0, 2862, 130}).setBackgroundRole(QPalette::Highlight);
    Label &banner = label("st_3", "Kestrand 应用软件", {0, 230, 2862, 200});
    banner.setAlignment(Qt::AlignCenter);
    set_text_points(banner, 24);

    frame("gb_1", {791, 540, 1280, 750}, "请输入登录信息");
    label("st_1", "用户名：", {940, 690, 320, 112}).setBuddy(&sle_zh);
    label("st_2", "密    码：", {940, 860, 320, 112}).setBuddy(&sle_mm);

    picture("p_3", "long1.bmp", {791, 1470, 186, 192});
    label("st_5", "平衡编班 · 考场安排\n本软件的权利归其作者所有", {1020, 1470, 1050, 192});
    unseen<Label>("p_1");
    unseen<Label>("p_2");
}

// The name is trimmed but the password is taken as typed, blanks included. Failures add up for as
// long as the window lives: the first and second clear the form, the third closes it.
void w_login::log_in() {
    constexpr int most_attempts = 3;
    if (sign_in(trim_blanks(sle_zh.text()), sle_mm.text())) {
        // Opened first, so that closing the login does not leave the application without a window.
        desktop().open("w_main");
        close();
    } else if (++ii_errorcounts == most_attempts) {
        notify("提示信息", "3次错误，系统退出");
        close();
    } else {
        notify("提示信息", "该用户不存在或密码错误，请重新输入");
        sle_zh.clear();
        sle_mm.clear();
        sle_zh.setFocus();
    }
}
