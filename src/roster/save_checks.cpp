/*
 * Prepares and checks the roster before it is stored, and shows the fault if one stands in the
 * way.
 */
#include "roster/save_checks.h"

#include "data/totals.h"
#include "platform/ui/boxes.h"
#include "roster/roster_rows.h"

void tell(const RowFault &fault) {
    if (fault.kind == RowFault::identity)
        warn("错误信息", fault.text);
    else
        notify("提示", fault.text);
}

bool ready_to_store(GridView &roster, const Batch &batch) {
    // Comes before the check, which looks for rows under this batch's name and refuses an empty
    // one.
    roster.set_all("对象名", batch.name);
    renew_taken_keys(roster);
    if (const auto fault = first_fault_after_save(roster, batch)) {
        tell(*fault);
        if (fault->kind == RowFault::ethnic_group) roster.set_current(fault->rows.front());
        roster.highlight(fault->rows);
        return false;
    }
    fill_totals(roster, batch);
    return true;
}
