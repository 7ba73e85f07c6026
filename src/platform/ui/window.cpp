#include "platform/ui/window.h"

#include "platform/ui/in_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {

bool is_resizable(const QWidget &window) {
    return window.minimumSize() != window.maximumSize();
}

// Those of a window of the same kind that the window manager has framed already, as it may give one that can be resized
// a handle at the bottom; or else a guess: a title bar and thin borders.
QMargins known_frame_margins(const QWidget &framed) {
    for (const QWidget *shown : QApplication::topLevelWidgets())
        if (const QWindow *handle = shown->windowHandle(); handle && shown->isVisible() &&
                                                           !handle->frameMargins().isNull() &&
                                                           is_resizable(*shown) == is_resizable(framed))
            return handle->frameMargins();
    constexpr int border = 4;
    return {border, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

// At a scale such as 1.5 the screen, the frame and the window are each rounded to whole pixels on the way: a pixel more
// on each side keeps the whole frame on the screen.
QMargins frame_margins(const QWidget &framed) {
    const qreal scale = framed.devicePixelRatioF();
    return known_frame_margins(framed) + (scale == std::floor(scale) ? QMargins() : QMargins(1, 1, 1, 1));
}

// The part of the surface that a window shows when it does not fit the room, with the scroll bars that it then needs.
QSize shown_size(QSize whole, QSize room, int bar) {
    bool across = whole.width() > room.width(), down = whole.height() > room.height();
    down = down || (across && whole.height() + bar > room.height());
    across = across || (down && whole.width() + bar > room.width());
    return {std::min(whole.width() + (down ? bar : 0), room.width()),
            std::min(whole.height() + (across ? bar : 0), room.height())};
}

} // namespace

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

void Window::answer(const QString &button, const QString &when_closed, const Handler &hand_over) {
    if (desktop().find(stays_above)) {
        hand_over();
        desktop().post_click(stays_above, button);
    } else {
        notify("提示", when_closed);
    }
    close();
}

void Window::open() {
    is_open = true;
    const QRect free = screen()->availableGeometry();
    const QMargins frame = frame_margins(*this);
    const QSize room = free.size().shrunkBy(frame);
    if (width() > room.width() || height() > room.height()) fit_into(room);
    const QSize spare = room - size();
    move(free.topLeft() + QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)));
    if (const Window *waiting = stays_above.isEmpty() ? nullptr : desktop().find(stays_above)) keep_above(*waiting);
    show();
    activateWindow();
    on_open();
}

// Only a dialog is kept above its window by X11's window managers, and they learn which window that is when it is
// shown.
void Window::keep_above(const Window &waiting) {
    const bool was_shown = isVisible();
    const QPoint place = pos();
    if (windowType() != Qt::Dialog) setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    winId();
    windowHandle()->setTransientParent(waiting.windowHandle());
    if (!was_shown) return;
    // The window that has just opened keeps the keyboard.
    hide();
    move(place);
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// Moves the controls onto a surface of the window's own size, which scrolls within a window that fits the room.
void Window::fit_into(QSize room) {
    const QSize whole = size();
    auto *scrolled = new Panel;
    // In the order in which Tab visits them, and then stacked as they were.
    std::vector<QWidget *> controls;
    for (QWidget *control = nextInFocusChain(); control != this; control = control->nextInFocusChain())
        if (control->parentWidget() == this) controls.push_back(control);
    const QObjectList stacked = children();
    for (QWidget *control : controls) control->setParent(scrolled);
    for (QObject *control : stacked)
        if (auto *moved = qobject_cast<QWidget *>(control); moved && moved->parentWidget() == scrolled) moved->raise();
    scrolled->setFixedSize(whole);
    surface = scrolled;

    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(scrolled);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(area);

    const QSize shown = shown_size(whole, room, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (!is_resizable(*this))
        setFixedSize(shown);
    else
        resize(shown);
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
    if (!qobject_cast<QAbstractItemView *>(focused)) bring_into_view(*focused); // a grid shows its current cell itself
    if (auto *entered = dynamic_cast<Field *>(focused); entered && entered->on_enter) run_step(entered->on_enter);
}

// Passes over controls that are shown, but lie beneath others.
bool Window::focusNextPrevChild(bool forward) {
    const auto is_covered = [this](const QWidget &control) {
        return surface->isAncestorOf(&control) &&
               !control.isAncestorOf(surface->childAt(control.mapTo(surface, control.rect().center())));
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
    const bool is_escape = event->key() == Qt::Key_Escape;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!enter_presses_default) pressed = dynamic_cast<Button *>(focusWidget());
        if (!pressed) pressed = default_button;
    } else if (is_escape) {
        pressed = cancel_button;
    }
    if (event->isAutoRepeat())
        Panel::keyPressEvent(event);
    else if (pressed)
        pressed->click();
    else if (is_escape && closes_on_escape)
        close();
    else
        Panel::keyPressEvent(event);
}
