#include "platform/ui/commands.h"

#include "platform/ui/boxes.h"

#include <QTimer>

#include <deque>

namespace {

bool running = false;
std::deque<Handler> posted;
Handler recover;

// A message box's event loop also gets here; the command that shows the box starts the queue again when it ends.
void run_next_posted() {
    if (running || posted.empty()) return;
    const Handler next = std::move(posted.front());
    posted.pop_front();
    run_command(next);
}

void start_queue() {
    if (!posted.empty()) QTimer::singleShot(0, run_next_posted);
}

} // namespace

void run_command(const Handler &handler) {
    if (running) return;
    running = true;
    try {
        handler();
    } catch (const std::exception &error) {
        if (recover) recover();
        warn("错误信息", QString::fromUtf8(error.what()));
    }
    running = false;
    start_queue();
}

void run_step(const Handler &handler) {
    if (running)
        handler();
    else
        run_command(handler);
}

void post(Handler handler) {
    posted.push_back(std::move(handler));
    if (!running) start_queue();
}

void drop_posted() {
    posted.clear();
}

void set_error_recovery(Handler recovery) {
    recover = std::move(recovery);
}
