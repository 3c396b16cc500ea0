#pragma once
// A file type: a name, the extensions of its files, and what describes it to other file
// systems. Its text form is its name; the first conversion to text registers the type with
// the framework (its name, extensions, Mac type and creator, and UTI), which then knows its
// files.

#include <string>
#include <vector>

namespace platform {

class FileKind {
 public:
  void SetName(const std::string& name) { name_ = name; }
  // ".wav;.aiff;..." with leading dots.
  void SetExtensions(const std::string& extensions) { extensions_ = extensions; }
  void SetMacType(const std::string& macType) { macType_ = macType; }
  void SetMacCreator(const std::string& macCreator) { macCreator_ = macCreator; }
  void SetMIMEType(const std::string& mimeType) { mimeType_ = mimeType; }
  void SetImported(bool imported) { imported_ = imported; }
  void SetConformsTo(const std::string& conformsTo) { conformsTo_ = conformsTo; }
  void SetUTI(const std::string& uti) { uti_ = uti; }

  std::string Name() const { return name_; }
  std::string Extensions() const { return extensions_; }
  std::string MacType() const { return macType_; }
  std::string MacCreator() const { return macCreator_; }
  std::string MIMEType() const { return mimeType_; }
  bool Imported() const { return imported_; }
  std::string ConformsTo() const { return conformsTo_; }
  std::string UTI() const { return uti_; }

  std::string ToText();

  // Whether a file name ends in one of the extensions that the type of that name had when it
  // was registered (any letter case); false for a type not registered.
  static bool Matches(const std::string& kindName, const std::string& fileName);

 private:
  std::string name_, extensions_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
  bool imported_ = false;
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
