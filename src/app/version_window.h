/*
 * Builds a fixed-border window from one frame, two constant texts and a closing button; it reads
 * no data.
 */
#pragma once

#include "platform/ui/window.h"

// The product's name and version.
class w_banbeninfo : public Window {
public:
    w_banbeninfo() : Window("版本信息", {1769, 1056}, Border::fixed) {
        frame("gb_1", {155, 144, 1257, 476}, "信息");
        label("st_1", "软件名：lumet管理系统", {270, 272, 891, 72});
        label("st_2", "版本号：ostrel 1.0.0", {270, 400, 672, 72});
        // One button fills both roles, default and cancel.
        default_button = cancel_button = &button("cb_1", "确定", {1102, 676, 251, 104}, [this] { close(); });
    }
};
