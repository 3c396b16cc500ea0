#pragma once
// A file type: a name and the extensions of its files. Its text form is its name; the first
// conversion to text registers the type with the framework.

#include <string>
#include <vector>

namespace platform {

class FileKind {
 public:
  void SetName(const std::string& v);
  void SetExtensions(const std::string& v);  // ".wav;.aiff;..." with leading dots
  void SetMacType(const std::string& v);
  void SetMacCreator(const std::string& v);
  void SetMIMEType(const std::string& v);
  void SetImported(bool v);
  void SetConformsTo(const std::string& v);
  void SetUTI(const std::string& v);

  std::string Name() const { return name_; }
  std::string Extensions() const { return extensions_; }
  std::string MacType() const { return macType_; }
  std::string MacCreator() const { return macCreator_; }
  std::string MIMEType() const { return mimeType_; }
  bool Imported() const { return imported_; }
  std::string ConformsTo() const { return conformsTo_; }
  std::string UTI() const { return uti_; }

  std::string ToText();

  // The registry of types known by name.
  static bool IsRegistered(const std::string& name);
  static int RegistrationCount(const std::string& name);
  // Whether a file name ends in one of the registered type's extensions (any letter case).
  static bool Matches(const std::string& kindName, const std::string& fileName);

  // Seam: setting the named property raises RuntimeException; empty to switch off.
  static void SetFailingPropertyForTesting(const std::string& property);
  static void ResetRegistryForTesting();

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
