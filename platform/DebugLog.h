#pragma once
// The debug log: one line on standard error per entry (line ends inside an entry are
// written there as \n and \r).

#include <functional>
#include <string>

namespace platform {

void LogDebugLine(const std::string& text);

// Seam: while set, every entry is also handed to the sink, unchanged.
void SetDebugLogSinkForTesting(std::function<void(const std::string&)> sink);

}  // namespace platform
