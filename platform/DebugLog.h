#pragma once
// The debug log: one line on standard error per entry.

#include <functional>
#include <string>

namespace platform {

void LogDebugLine(const std::string& text);

// Seam: while set, every entry is also handed to the sink, unchanged.
void SetDebugLogSinkForTesting(std::function<void(const std::string&)> sink);

}  // namespace platform
