#pragma once
// Named, typed properties set by name, and the byte form of a record of them.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class PropertyType { Integer, Enumeration, ByteEnumeration, Boolean, Single, Double, Text };

// Integer and Enumeration values are int64_t; ByteEnumeration is uint8_t; Single is float.
using PropertyValue = std::variant<int64_t, bool, float, double, std::string, uint8_t>;

struct PropertyEntry {
  std::string name;
  PropertyValue value;
};

bool operator==(const PropertyEntry& a, const PropertyEntry& b);

// A record of entries, each "Name", one blank, then the value: 8 bytes little-endian for an
// integer, enumeration or double, 4 for a single, 1 for a Boolean or a byte enumeration, and
// a 32-bit byte count followed by UTF-8 bytes for a text. No separators, no terminator.
class PropertyRecord {
 public:
  using TypeLookup = std::function<std::optional<PropertyType>(const std::string& name)>;

  static PropertyRecord Encode(const std::vector<PropertyEntry>& entries);
  explicit PropertyRecord(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }
  size_t Length() const { return bytes_.size(); }
  // Reads the entries back, each value's width given by the declared type of its name.
  // A malformed record (unknown name, value past the end) raises RunTimeError.
  std::vector<PropertyEntry> Decode(const TypeLookup& typeOf) const;

 private:
  std::string bytes_;
};

class PropertyHolder;

struct PropertyDescriptor {
  std::string name;
  PropertyType type;
  // Applies the value to the object; empty for a property that is only stored.
  std::function<void(PropertyHolder&, const PropertyValue&)> apply;
  // Reads the current value; empty to read back the stored value.
  std::function<PropertyValue(const PropertyHolder&)> read;
  // The value read back before the property is first set; empty for the type's zero.
  std::optional<PropertyValue> initial;
};

// The properties of one kind: its own and those of its bases, found by name regardless of
// letter case.
class PropertyTable {
 public:
  PropertyTable() = default;
  PropertyTable(const PropertyTable* base, std::vector<PropertyDescriptor> own);
  const PropertyDescriptor* Find(const std::string& name) const;

 private:
  std::map<std::string, PropertyDescriptor> byLowerName_;
};

class PropertyHolder {
 public:
  virtual ~PropertyHolder() = default;

  // Sets a property by name. An unknown name, or a value of another type than the
  // property's, raises RunTimeError; off the user-interface thread, ThreadAccessError.
  void SetProperty(const std::string& name, const PropertyValue& value);
  PropertyValue Property(const std::string& name) const;
  std::optional<PropertyType> DeclaredType(const std::string& name) const;

  // True while a record is being applied: the object's events are not raised then.
  bool ApplyingRecord() const { return applyingRecord_; }

  virtual const PropertyTable& Properties() const = 0;

 private:
  friend void SetProperties(PropertyHolder& target, const PropertyRecord& record);
  std::map<std::string, PropertyValue> stored_;
  bool applyingRecord_ = false;
};

// Applies a record to an object, entry by entry in stored order, through its by-name setter.
void SetProperties(PropertyHolder& target, const PropertyRecord& record);

}  // namespace platform
