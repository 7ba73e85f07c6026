/*
 * Shows a row of controls in which the user names a room and two seats, and stores the exchange of
 * their examinees. The working buttons stay disabled from open until close. Confirming closes the
 * row first, checks the entries against a fresh read of the batch and asks the user, before save
 * changes the list and the database.
 */
#pragma once

#include "exam/arrangement_lists.h"
#include "exam/seat_swap.h"

namespace exam {

// Lets two examinees of one room change seats. Its labels and fields read as one sentence.
class SeatSwapPanel {
public:
    SeatSwapPanel(Panel &window, ArrangementLists &lists, const Group &working_buttons)
        : window(window), lists(lists), working_buttons(working_buttons) {}

    void open() const;
    void close() const;

private:
    void confirm();
    void save(const SeatSwap &swap, const Examinees &examinees);

    Panel &window;
    ArrangementLists &lists;
    const Group &working_buttons;

    // Members are initialized in the order of declaration, so window has to stand above the
    // controls that it creates, and the group that collects them comes last.
    QGroupBox &gb_1 = window.frame("gb_1", {69, 2028, 1792, 200});
    Label &st_3 = window.label("st_3", "把", {134, 2104, 71, 88});
    Field &sle_1 = window.field("sle_1", {215, 2104, 192, 88});
    Label &st_4 = window.label("st_4", "考场", {427, 2104, 121, 88});
    Field &sle_2 = window.field("sle_2", {558, 2104, 192, 88});
    Label &st_5 = window.label("st_5", "号调换到", {790, 2104, 247, 88});
    Field &sle_3 = window.field("sle_3", {1047, 2104, 192, 88});
    Label &st_6 = window.label("st_6", "号", {1254, 2104, 71, 88});
    // The lambda keeps this panel's address, so the panel must not move while the button can be
    // pressed.
    Button &cb_12 = window.button("cb_12", "确定", {1355, 2104, 210, 88}, [this] { confirm(); });
    Button &cb_13 = window.button("cb_13", "取消", {1588, 2104, 210, 88}, [this] { close(); });
    const Group controls{gb_1, st_3, sle_1, st_4, sle_2, st_5, sle_3, st_6, cb_12, cb_13};
};

} // namespace exam
