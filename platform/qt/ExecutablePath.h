#pragma once
// The native path of the running program's executable file.

#include <string>

namespace platform {

// The application instance's file path once there is one, else /proc/self/exe; empty when
// neither is known.
std::string ExecutablePath();

}  // namespace platform
