#pragma once

#include "platform/db/database.h"

#include <functional>
#include <map>

class Window;

// The program's windows by name, so that they can open and address one another without knowing one another.
// Each exists at most once, and the program ends when the last one has closed.
class Desktop {
public:
    using WindowTable = std::map<QString, std::function<std::unique_ptr<Window>()>>;

    Desktop(Database &database, WindowTable table);
    Desktop(const Desktop &) = delete;
    ~Desktop();

    Database &database() const { return connection; }

    // A window that is open already is brought forward.
    void open(const QString &name);
    void close(const QString &name);
    void reopen(const QString &name);
    Window *find(const QString &name) const;
    // Presses a button or worker after the running command has ended, unless its window is gone by then. Throws Error
    // if the window is open and has no such button.
    void post_click(const QString &window, const QString &button) const;

private:
    friend Window;
    void retire(Window &window);

    Database &connection;
    WindowTable table;
    std::map<QString, std::unique_ptr<Window>> windows;
};

Desktop &desktop();
