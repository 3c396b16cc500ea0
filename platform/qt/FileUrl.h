#pragma once
// Local files named by URLs, as a drag or a file dialog gives them.

#include <QUrl>
#include <optional>
#include <string>

namespace platform::qt {

// The path of a local file's URL with the bytes of its name, so that a name that is not
// valid UTF-8 keeps them; nothing for an empty URL, another scheme, a file on another host,
// a relative path, or a path with a NUL byte.
std::optional<std::string> LocalPathOf(const QUrl& url);

}  // namespace platform::qt
