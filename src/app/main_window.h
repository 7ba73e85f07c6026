#pragma once

#include "platform/ui/window.h"

// The summary page, and the menu from which the working windows are opened.
class w_main : public Window {
public:
    w_main();

private:
    void add_menu();
    void add_summary();
};
