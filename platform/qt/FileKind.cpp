// File types and the process-wide registry of the types that have been converted to text.

#include "platform/FileKind.h"

#include <algorithm>

#include <map>

#include "platform/Errors.h"

namespace platform {
namespace {

// Converting a file type to text registers its extensions under its name in one process-wide map,
// and matching a file name reads that map, not the objects. A type that has never been converted
// to text therefore matches nothing. A FileKindSet holds only names and looks them up at each
// match, so a name may be added before its type is registered.
struct Registration {
  std::vector<std::string> extensions;  // lower case, each with its leading "."
  int count = 0;
};

std::map<std::string, Registration>& Registry() {
  static std::map<std::string, Registration> registry;
  return registry;
}

std::string& FailingProperty() {
  static std::string property;
  return property;
}

// Called ahead of each assignment, so that a setter that throws leaves the old value in place.
void NoteSet(const char* property) {
  if (!FailingProperty().empty() && FailingProperty() == property)
    throw RuntimeException(std::string("The file type's ") + property + " could not be set.");
}

// Only A to Z are changed; the bytes of other letters pass through, so matching ignores case for
// ASCII alone.
std::string LowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// ".wav;.aiff;..." as a list of dotted, lower-case extensions; empty entries are dropped.
std::vector<std::string> SplitExtensions(const std::string& text) {
  // ".WAV;;aiff" gives ".wav" and ".aiff". Spaces around an entry are kept as part of it.
  std::vector<std::string> result;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string extension = LowerCase(text.substr(start, end - start));
    if (!extension.empty()) result.push_back(extension.front() == '.' ? extension : "." + extension);
    start = end + 1;
  }
  return result;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void FileKind::SetName(const std::string& v) { NoteSet("Name"); name_ = v; }
void FileKind::SetExtensions(const std::string& v) { NoteSet("Extensions"); extensions_ = v; }
void FileKind::SetMacType(const std::string& v) { NoteSet("MacType"); macType_ = v; }
void FileKind::SetMacCreator(const std::string& v) { NoteSet("MacCreator"); macCreator_ = v; }
void FileKind::SetMIMEType(const std::string& v) { NoteSet("MIMEType"); mimeType_ = v; }
void FileKind::SetImported(bool v) { NoteSet("Imported"); imported_ = v; }
void FileKind::SetConformsTo(const std::string& v) { NoteSet("ConformsTo"); conformsTo_ = v; }
void FileKind::SetUTI(const std::string& v) { NoteSet("UTI"); uti_ = v; }

std::string FileKind::ToText() {
  // Each object registers once, so extensions set afterwards do not reach the registry. A second
  // object of the same name replaces the extensions and raises the count to 2.
  if (!registered_) {
    Registration& registration = Registry()[name_];
    registration.extensions = SplitExtensions(extensions_);
    ++registration.count;
    registered_ = true;
  }
  return name_;
}

bool FileKind::IsRegistered(const std::string& name) { return Registry().count(name) != 0; }

int FileKind::RegistrationCount(const std::string& name) {
  auto found = Registry().find(name);
  return found == Registry().end() ? 0 : found->second.count;
}

bool FileKind::Matches(const std::string& kindName, const std::string& fileName) {
  auto found = Registry().find(kindName);
  if (found == Registry().end()) return false;
  const std::string name = LowerCase(fileName);
  // The comparison is by suffix, not by the last extension, so ".tar.gz" matches "Backup.TAR.GZ".
  for (const std::string& extension : found->second.extensions)
    if (EndsWith(name, extension)) return true;
  return false;
}

void FileKind::SetFailingPropertyForTesting(const std::string& property) { FailingProperty() = property; }

// Objects already converted keep their registered_ flag and do not register again after this.
void FileKind::ResetRegistryForTesting() { Registry().clear(); }

void FileKindSet::Add(const std::string& kindName) {
  if (std::find(names_.begin(), names_.end(), kindName) == names_.end()) names_.push_back(kindName);
}

bool FileKindSet::Matches(const std::string& fileName) const {
  return std::any_of(names_.begin(), names_.end(),
                     [&fileName](const std::string& kind) { return FileKind::Matches(kind, fileName); });
}

}  // namespace platform
