#pragma once

#include <functional>

namespace excel {

// Makes the workbook layer ready; a negative result is a failure code. The layer runs in this process and is always
// ready, so only a test puts another function here.
inline std::function<int()> connector = [] { return 0; };

// The first step of every import and export. A failure is shown.
bool connect();

} // namespace excel
