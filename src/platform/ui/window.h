#pragma once

#include "platform/ui/boxes.h"
#include "platform/ui/desktop.h"
#include "platform/ui/panel.h"

#include <QPointer>

// A top-level window. A subclass lists its controls as members; the desktop opens it by name.
class Window : public Panel {
public:
    enum class Border {
        fixed,     // close and minimise boxes
        resizable, // the same, and the border can be dragged
        dialog,    // a close box, and the border can be dragged
        full,      // resizable, with a maximise box too
    };

    Window(const QString &title, Size size, Border border);
    ~Window() override;

    // Runs the handler after the running command has ended, unless this window has closed by then.
    void post(Handler handler);

protected:
    // Of a dialog: `hand_over` stores its answer for the window that it `stays_above`, which then presses `button`, and
    // the dialog closes. If that window has closed meanwhile, it tells so instead and changes nothing.
    void answer(const QString &button, const QString &when_closed, const Handler &hand_over);

    virtual void on_open() {}
    // The window was asked for while it was open, and has been brought forward.
    virtual void on_open_again() {}
    virtual void on_close() {}

    // What Enter and Esc press. Enter presses the button that has the focus, if any, before the default button, unless
    // `enter_presses_default`. Without a cancel button, Esc closes a window that `closes_on_escape`.
    Button *default_button = nullptr;
    Button *cancel_button = nullptr;
    bool enter_presses_default = false;
    bool closes_on_escape = false;
    // The window that waits for this one, for its answer or with its buttons disabled: this one stays above it, so
    // that it cannot get lost behind it, and above the next of that name if that one closes and opens again.
    QString stays_above;

private:
    friend Desktop;
    void open();
    void keep_above(const Window &waiting);
    void fit_into(QSize room);
    void bring_forward();
    void follow_focus(QWidget *focused);

    bool focusNextPrevChild(bool forward) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    bool is_open = false;
    QPointer<QWidget> last_focused;
    QPointer<QWidget> tab_origin; // the control that had the focus last, even if it has been hidden or disabled since
};
