/*
 * Makes a panel's controls and grids. Widgets pass through adopt(), which puts them on the current
 * surface, names them and sets their geometry in pixels. Grids, seen or not, are also kept by name
 * in one map, where find_grid() looks them up.
 */
#include "platform/ui/panel.h"

#include "platform/ui/desktop.h"

namespace {

// A line of Chinese text and the border around it, in pixels.
constexpr int least_input_height = 24;
constexpr int least_text_height = 18;

} // namespace

// A place at y 80 and 60 high comes to 15 pixels from pixel 20; the least height makes it 24
// pixels from pixel 16.
Button &Panel::button(const QString &name, const QString &caption, Place place, Handler handler) {
    return adopt(new Button(caption, std::move(handler), this), name, to_pixels(place, least_input_height));
}

Field &Panel::field(const QString &name, Place place, const QString &text) {
    return adopt(new Field(text, this), name, to_pixels(place, least_input_height));
}

Label &Panel::label(const QString &name, const QString &text, Place place) {
    return adopt(new Label(text, this), name, to_pixels(place, least_text_height));
}

Label &Panel::picture(const QString &name, const QString &path, Place place) {
    Label &shown = label(name, {}, place);
    // A path that cannot be loaded gives a null pixmap, not an error.
    shown.setPixmap(QPixmap(path));
    return shown;
}

QCheckBox &Panel::check_box(const QString &name, const QString &caption, Place place) {
    return adopt(new QCheckBox(caption, this), name, to_pixels(place, least_text_height));
}

QRadioButton &Panel::radio_button(const QString &name, const QString &caption, Place place) {
    return adopt(new QRadioButton(caption, this), name, to_pixels(place, least_text_height));
}

DropDown &Panel::drop_down(const QString &name, Place place) {
    return adopt(new DropDown(this), name, to_pixels(place, least_input_height));
}

QGroupBox &Panel::frame(const QString &name, Place place, const QString &caption) {
    QGroupBox &box = adopt(new QGroupBox(caption, this), name, to_pixels(place));
    // The line runs through the middle of the caption, or of where one would stand.
    box.setStyleSheet("QGroupBox { background: palette(window); border: 1px solid #6f9bcb; border-radius: 4px; "
                      "margin-top: 10px } QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 3px }");
    // The box has a filled background, so on top it would hide controls made before it.
    box.lower();
    return box;
}

Panel &Panel::form(const QString &name, Place place) {
    return adopt(new Panel(this), name, to_pixels(place, least_input_height));
}

GridView &Panel::grid(const QString &name, Place place, Definition definition) {
    auto made = std::make_unique<GridView>(desktop().database(), this);
    GridView &view = *made;
    // The map owns the view, and the view owns its table, which is also a child widget. Members
    // are destroyed before QWidget deletes its children, so the table is deleted only once. Use
    // each name once: a second grid under it destroys the first and leaves references to it
    // dangling.
    grids[name] = std::move(made);
    adopt(&view.widget(), name, to_pixels(place));
    view.create(std::move(definition));
    return view;
}

Worker &Panel::worker(const QString &name, const QString &caption, Handler handler) {
    Worker &made = button(name, caption, {}, std::move(handler));
    made.setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, or it would appear along with the panel. Code can still click a hidden
    // button.
    made.hide();
    return made;
}

Grid &Panel::work_grid(const QString &name, Definition definition) {
    return *(grids[name] = std::make_unique<Grid>(desktop().database(), std::move(definition)));
}
