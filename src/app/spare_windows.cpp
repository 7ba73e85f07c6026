/*
 * Builds two small windows: one with an unfilled preview grid, the other with a scrolling stack of
 * login forms that grows at the press of a button.
 */
#include "app/spare_windows.h"

#include "app/login_window.h"

namespace {

// The subjects of one batch, thirty across. Argument: its name.
Definition d_bt() {
    Definition preview{.table = "xkm_km", .where = "x_dxm = ?", .sort = "x_xh A"};
    // All thirty columns read the same source, x_km; only their names differ, from x_km_1 to
    // x_km_30.
    for (int across = 1; across <= 30; ++across)
        preview.columns.push_back({.name = QString("x_km_%1").arg(across), .heading = "X Km", .source = "x_km"});
    // Hidden, but present for the condition and the sort order that name them.
    for (const char *name : {"x_dxm", "x_xh"}) preview.columns.push_back({.name = name, .hidden = true});
    return preview;
}

} // namespace

test::test() : Window("导出科目预览", {2382, 1304}, Border::full) {
    button("cb_1", "预览全部", {1890, 80, 357, 116}, [] { desktop().open("w_drdc"); });
    grid("dw_1", {130, 260, 2117, 908}, d_bt());
}

w_1234::w_1234() : Window("Untitled", {3378, 1408}, Border::full) {
    dw_1.setObjectName("dw_1");
    dw_1.setGeometry(to_pixels(Place{400, 320, 2578, 900}));
    dw_1.setWidget(&forms);
}

void w_1234::append_form() {
    constexpr Size size{1300, 320};
    // The old count gives the place and is then raised: the first form lies at y 0, the second at
    // 320.
    Panel &added = forms.form({}, {0, size.height * form_count++, size.width, size.height});
    const Definition layout = d_1234();
    for (int y = 40; const Column &column : layout.columns) {
        added.label({}, column.title(), {60, y, 240, 100});
        Field &entry = added.field(column.name, {320, y, 800, 100});
        entry.setMaxLength(column.type.length);
        if (column.masked) entry.setEchoMode(QLineEdit::Password);
        y += 130;
    }
    // The scroll area does not resize its widget by itself, so the panel has to grow to two forms,
    // 640 high, before the second can be scrolled to.
    forms.resize(to_pixels(Size{size.width, size.height * form_count}));
    // Qt keeps a child hidden if it is added after its parent was shown.
    added.show();
}
