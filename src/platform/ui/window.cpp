#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

Window::Window(const QString &title, Size size, Border border) {
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint, border != Border::dialog);
    setWindowFlag(Qt::WindowMaximizeButtonHint, border == Border::full);
    if (border == Border::fixed)
        setFixedSize(to_pixels(size));
    else
        resize(to_pixels(size));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow_focus(now); });
}

Window::~Window() {
    qApp->disconnect(this);
}

void Window::post(Handler handler) {
    ::post([self = QPointer(this), handler = std::move(handler)] {
        if (self && self->is_open) handler();
    });
}

void Window::open() {
    is_open = true;
    const QRect free = screen()->availableGeometry();
    const QPoint centred = free.center() - rect().center();
    move(std::max(centred.x(), free.left()), std::max(centred.y(), free.top()));
    show();
    activateWindow();
    on_open();
}

void Window::bring_forward() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    on_open_again();
}

void Window::follow_focus(QWidget *focused) {
    if (!is_open || !isAncestorOf(focused) || focused == last_focused) return;
    // Posted: a box shown in the middle of a focus change would leave the clicked button stuck down.
    if (auto *left = dynamic_cast<Field *>(last_focused.data()); left && left->on_leave) post(left->on_leave);
    last_focused = focused;
    if (focused != this) tab_origin = focused;
    if (auto *entered = dynamic_cast<Field *>(focused); entered && entered->on_enter) run_step(entered->on_enter);
}

// Passes over controls that are shown, but lie beneath others.
bool Window::focusNextPrevChild(bool forward) {
    const auto is_covered = [this](const QWidget &control) {
        return !control.isAncestorOf(childAt(control.mapTo(this, control.rect().center())));
    };
    const auto next = [forward](const QWidget *from) {
        return forward ? from->nextInFocusChain() : from->previousInFocusChain();
    };
    const QWidget *start = focusWidget() == this ? tab_origin.data() : focusWidget();
    if (!start) start = this;
    for (QWidget *control = next(start); control != start; control = next(control)) {
        const bool takes_tab = (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
        if (!takes_tab || !control->isVisible() || !control->isEnabled() || is_covered(*control)) continue;
        control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void Window::closeEvent(QCloseEvent *) {
    if (!std::exchange(is_open, false)) return;
    run_step([this] {
        desktop().retire(*this);
        on_close();
    });
}

void Window::keyPressEvent(QKeyEvent *event) {
    QAbstractButton *pressed = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pressed = default_button ? default_button : dynamic_cast<Button *>(focusWidget());
    else if (event->key() == Qt::Key_Escape)
        pressed = cancel_button;
    if (pressed && !event->isAutoRepeat())
        pressed->click();
    else
        Panel::keyPressEvent(event);
}
