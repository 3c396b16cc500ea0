// The debug log writes to standard error, one line per entry.

#include "platform/DebugLog.h"

#include <cstdio>
#include <functional>

#include "platform/Seams.h"

namespace platform {
namespace {

std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

// Keeps an entry on one line: embedded line ends are written as \n and \r.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\n')
      line += "\\n";
    else if (c == '\r')
      line += "\\r";
    else
      line += c;
  }
  return line + "\n";
}

}  // namespace

void LogDebugLine(const std::string& text) {
  const std::string line = OneLine(text);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  if (Sink()) Sink()(text);
}

void seams::SetDebugLogSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace platform
