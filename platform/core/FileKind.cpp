// File types and the process-wide registry of the types that have been converted to text.

#include "platform/FileKind.h"

#include <algorithm>

#include <map>

#include "platform/core/Text.h"

namespace platform {
namespace {

// What a type hands over when it is registered: the dotted, lower-case extensions it had
// then, and what describes it to other file systems.
struct Registration {
  std::vector<std::string> extensions;
  std::string macType, macCreator, uti;
};

// The registered types by name.
std::map<std::string, Registration>& Registry() {
  static std::map<std::string, Registration> registry;
  return registry;
}

// ".wav;.aiff;..." as a list of dotted, lower-case extensions; empty entries are dropped.
std::vector<std::string> SplitExtensions(const std::string& text) {
  std::vector<std::string> result;
  for (const std::string& piece : text::Split(text::LowerCase(text), ';')) {
    if (!piece.empty()) result.push_back(piece.front() == '.' ? piece : "." + piece);
  }
  return result;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string FileKind::ToText() {
  if (!registered_) {
    Registry()[name_] = Registration{SplitExtensions(extensions_), macType_, macCreator_, uti_};
    registered_ = true;
  }
  return name_;
}

bool FileKind::Matches(const std::string& kindName, const std::string& fileName) {
  auto found = Registry().find(kindName);
  if (found == Registry().end()) return false;
  const std::string name = text::LowerCase(fileName);
  for (const std::string& extension : found->second.extensions)
    if (EndsWith(name, extension)) return true;
  return false;
}

void FileKindSet::Add(const std::string& kindName) {
  if (std::find(names_.begin(), names_.end(), kindName) == names_.end()) names_.push_back(kindName);
}

bool FileKindSet::Matches(const std::string& fileName) const {
  return std::any_of(names_.begin(), names_.end(),
                     [&fileName](const std::string& kind) { return FileKind::Matches(kind, fileName); });
}

}  // namespace platform
