#pragma once

#include "exam/arrangement_lists.h"
#include "platform/workbook/writer.h"

namespace exam {

// Writes a batch's arrangement into a workbook: a total sheet, then a sheet for each room, in the order of ksdcflag.
class ArrangementExport {
public:
    ArrangementExport(Panel &window, ArrangementLists &lists) : window(window), lists(lists) {}

    void run(const QString &batch);

private:
    bool is_wanted(const QString &batch);
    bool fill(workbook::Book &book, const QString &batch);
    void add_room_sheets(workbook::Book &book);

    Panel &window;
    ArrangementLists &lists;

    Label &st_2 = window.label("st_2", {}, {1929, 2104, 1051, 88}); // the status
    Grid &dw_4 = window.work_grid("dw_4", d_examdetalsquery1());    // the room whose sheet is being written
};

} // namespace exam
