#pragma once
// A file type: a name and the extensions of its files. Its text form is its name; the first
// conversion to text registers the type with the framework, which then knows its files.

#include <string>
#include <vector>

namespace platform {

class FileKind {
 public:
  void SetName(const std::string& name);
  void SetExtensions(const std::string& extensions);  // ".wav;.aiff;..." with leading dots
  // What describes the type to other platforms' file systems; this one keeps none of it.
  void SetMacType(const std::string&) {}
  void SetMacCreator(const std::string&) {}
  void SetMIMEType(const std::string&) {}
  void SetImported(bool) {}
  void SetConformsTo(const std::string&) {}
  void SetUTI(const std::string&) {}

  std::string Name() const { return name_; }
  std::string Extensions() const { return extensions_; }

  std::string ToText();

  // Whether a file name ends in one of the extensions that the type of that name had when it
  // was registered (any letter case); false for a type not registered.
  static bool Matches(const std::string& kindName, const std::string& fileName);

 private:
  std::string name_, extensions_;
  bool registered_ = false;
};

// The file kinds, known by name, that a window or control accepts as drops.
class FileKindSet {
 public:
  void Add(const std::string& kindName);
  // Whether the file name is of one of the kinds.
  bool Matches(const std::string& fileName) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace platform
