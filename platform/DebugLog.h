#pragma once
// The debug log: one line on standard error per entry (line ends inside an entry are
// written there as \n and \r).

#include <string>

namespace platform {

void LogDebugLine(const std::string& text);

}  // namespace platform
