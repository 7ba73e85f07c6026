#pragma once

// How handlers run: one at a time, in order, and never with an exception escaping into Qt.

#include <functional>

using Handler = std::function<void()>;

// Runs what the user has asked for, unless another command is still running. An error that the handler does not
// expect is shown in a box, after the recovery has run.
void run_command(const Handler &handler);
// Runs the handler as part of the running command, or as a command of its own.
void run_step(const Handler &handler);
// Runs the handler after the running command has ended and after all that was posted before it.
void post(Handler handler);

void drop_posted();
void set_error_recovery(Handler recovery);
