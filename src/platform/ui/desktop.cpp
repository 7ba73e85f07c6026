#include "platform/ui/desktop.h"

#include "platform/ui/window.h"

#include <QApplication>
#include <QPointer>

namespace {

Desktop *instance = nullptr;

} // namespace

Desktop &desktop() {
    return *instance;
}

Desktop::Desktop(Database &database, WindowTable table) : connection(database), table(std::move(table)) {
    instance = this;
    // Qt would quit in the moment between closing a window and opening the next.
    QApplication::setQuitOnLastWindowClosed(false);
    set_error_recovery([&database] { database.rollback(); });
}

Desktop::~Desktop() {
    for (const auto &[name, window] : windows) window->is_open = false;
    windows.clear();
    drop_posted();
    set_error_recovery({});
    instance = nullptr;
}

void Desktop::open(const QString &name) {
    if (Window *window = find(name)) return window->bring_forward();
    Window &window = *windows.emplace(name, table.at(name)()).first->second;
    window.setObjectName(name);
    window.open();
    if (find(name) != &window) return; // it closed itself at once
    for (const auto &[other_name, other] : windows)
        if (other->stays_above == name) other->keep_above(window);
}

void Desktop::close(const QString &name) {
    if (Window *window = find(name)) window->close();
}

void Desktop::reopen(const QString &name) {
    close(name);
    open(name);
}

Window *Desktop::find(const QString &name) const {
    const auto found = windows.find(name);
    return found == windows.end() ? nullptr : found->second.get();
}

// A name that the window lacks is a fault of the program, told at once to the command that posts it.
void Desktop::post_click(const QString &window, const QString &button) const {
    Window *target = find(window);
    if (!target) return;
    const QPointer pressed = target->findChild<Button *>(button);
    if (!pressed) throw Error("窗口“" + window + "”中没有“" + button + "”按钮。");
    target->post([pressed] {
        if (pressed) pressed->fire();
    });
}

// The window's own handler may still be running, so it is destroyed only after that.
void Desktop::retire(Window &window) {
    const std::shared_ptr<Window> closed = std::move(windows.extract(window.objectName()).mapped());
    window.setObjectName({});
    post([this, closed] {
        if (windows.empty()) QApplication::quit();
    });
}
