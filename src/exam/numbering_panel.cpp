/*
 * Fills the list's number column from the three typed fields, or shows the objection and changes
 * nothing.
 */
#include "exam/numbering_panel.h"

#include "exam/numbering.h"
#include "platform/ui/boxes.h"

namespace exam {

NumberingPanel::NumberingPanel(Panel &window, QGroupBox &strip, Grid &list) : window(window), strip(strip), list(list) {
    controls.hide();
}

void NumberingPanel::generate() {
    list.accept_text();
    const int column = list.position("考号");
    const NumberPattern pattern = typed_pattern(sle_4.text(), sle_5.text(), sle_6.text());
    if (const auto objection = numbering_objection(pattern, list.count(), list.columns()[column].type.length))
        return notify("提示", *objection);
    // The numbers come shuffled, so handing them out from the top row down still gives each
    // examinee a random one.
    for (int row = 0; const QString &number : draw_numbers(pattern, list.count(), draw_next))
        list.set(row++, column, number);
}

} // namespace exam
