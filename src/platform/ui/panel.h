#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/group.h"
#include "platform/ui/layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// A surface that makes and owns controls. Each is a standard Qt widget whose objectName is the name given, and the
// keyboard visits them in the order in which they were made.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

    Button &button(const QString &name, const QString &caption, Place place, Handler handler = {});
    Field &field(const QString &name, Place place, const QString &text = {});
    Label &label(const QString &name, const QString &text, Place place);
    Label &picture(const QString &name, const QString &path, Place place);
    QCheckBox &check_box(const QString &name, const QString &caption, Place place);
    QRadioButton &radio_button(const QString &name, const QString &caption, Place place);
    DropDown &drop_down(const QString &name, Place place);
    QGroupBox &frame(const QString &name, Place place, const QString &caption = {});
    // A form of one row, such as a picker: places in it count from its own corner.
    Panel &form(const QString &name, Place place);
    GridView &grid(const QString &name, Place place, Definition definition = {});

    // What nobody sees has no place.
    Worker &worker(const QString &name, const QString &caption, Handler handler = {});
    Grid &work_grid(const QString &name, Definition definition = {});
    template <typename Control>
    Control &unseen(const QString &name) {
        Control &control = adopt(new Control({}, this), name, {});
        control.hide();
        return control;
    }

    // A grid that has no widget cannot be found among the children, so test drivers ask here.
    Grid &find_grid(const QString &name) const { return *grids.at(name); }

protected:
    // Where the controls lie: the panel itself, unless its window has moved them onto a surface that scrolls.
    QWidget *surface = this;

private:
    template <typename Control>
    Control &adopt(Control *control, const QString &name, QRect geometry) {
        if (surface != this) control->setParent(surface);
        control->setObjectName(name);
        control->setGeometry(geometry);
        return *control;
    }

    std::map<QString, std::unique_ptr<Grid>> grids;
};
