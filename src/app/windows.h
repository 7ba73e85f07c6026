#pragma once

#include "platform/ui/desktop.h"

// Every window of the program, by name.
Desktop::WindowTable window_table();
