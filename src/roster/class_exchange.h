#pragma once

#include "data/batch.h"
#include "platform/ui/panel.h"

// A batch's classes but one. Arguments: the batch, that class.
Definition d_tbbj();
// The students of one class, of whom only the class is written. Arguments: the batch, the class.
Definition d_tbdetalsto();
// One student. Arguments: the batch, the class, the student number.
Definition d_tbdetals();

// The panel that takes the roster's place while two students exchange their classes by hand.
class ClassExchange {
public:
    ClassExchange(Panel &window, const Batch &batch, GridView &roster, const Group &working_buttons);

    // For the roster's current row.
    void begin();
    // Back to the roster, if the panel is open.
    void leave();

private:
    void choose_class(int row);
    void choose_partner(int row);
    void confirm();
    bool exchange(int mover, int partner);

    Panel &window;
    const Batch &batch;
    GridView &roster;
    const Group &working_buttons;

    GridView &dw_5 = window.grid("dw_5", {366, 96, 1070, 1972}, d_tbbj());         // the other classes
    GridView &dw_7 = window.grid("dw_7", {1504, 96, 2071, 520}, d_tbdetals());     // the student who moves
    GridView &dw_6 = window.grid("dw_6", {1504, 616, 2071, 1452}, d_tbdetalsto()); // the chosen class
    Button &cb_15 = window.button("cb_15", "返回", {3657, 1816, 297, 92}, [this] { leave(); });
    Button &cb_14 = window.button("cb_14", "确定调班", {3657, 1960, 297, 92}, [this] { confirm(); });
    Group panel{dw_5, dw_7, dw_6, cb_15, cb_14};
};
