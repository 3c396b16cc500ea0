// Property records in their byte form, property tables and the by-name setter.

#include "platform/Property.h"

#include <bit>
#include <cctype>

#include "platform/Errors.h"
#include "platform/core/Text.h"

namespace platform {

// Packs named values into a compact byte record and reads them back, then applies them to objects
// by property name. The record holds no types, so decoding asks the target object for each
// property's type as it goes. A table of descriptors, looked up without regard to letter case,
// supplies that type along with the optional apply and read steps. SetProperties joins the two
// halves: it decodes a record against the target, then sends each entry through the same checked
// setter that single assignments use.
bool operator==(const PropertyEntry& a, const PropertyEntry& b) { return a.name == b.name && a.value == b.value; }

namespace {

// ---- writing ---------------------------------------------------------------------------

void PutLittleEndian(std::string& out, uint64_t bits, int width) {
  // The lowest byte goes first whatever the machine's own order: 258 with width 4 becomes 02 01 00
  // 00.
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// std::visit picks the overload for the alternative held, so each value's width follows from its
// C++ type. Value() must consume exactly the same widths, or every later entry is read from the
// wrong place.
struct ValueWriter {
  std::string& out;
  void operator()(int64_t v) const { PutLittleEndian(out, static_cast<uint64_t>(v), 8); }
  void operator()(bool v) const { out.push_back(v ? '\x01' : '\x00'); }
  void operator()(float v) const { PutLittleEndian(out, std::bit_cast<uint32_t>(v), 4); }
  void operator()(double v) const { PutLittleEndian(out, std::bit_cast<uint64_t>(v), 8); }
  void operator()(uint8_t v) const { out.push_back(static_cast<char>(v)); }
  void operator()(const std::string& v) const {
    // Text carries its byte count in front, so it may contain blanks or zero bytes: "ab" becomes
    // 02 00 00 00 61 62.
    PutLittleEndian(out, static_cast<uint32_t>(v.size()), 4);
    out += v;
  }
};

// ---- reading ---------------------------------------------------------------------------

class RecordReader {
 public:
  explicit RecordReader(const std::string& bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }

  // The name of the entry that begins here: the bytes up to the next blank, which is skipped.
  std::string Name() {
    const size_t blank = bytes_.find(' ', position_);
    // Without a blank, the remaining bytes cannot be an entry; a blank right at the start means an
    // empty name.
    if (blank == std::string::npos || blank == position_) Fail("an entry without a name");
    std::string name = bytes_.substr(position_, blank - position_);
    for (char c : name) {
      // Letters and underscores alone are accepted, so a digit fails. The cast matters because
      // isalpha is undefined for negative char values.
      if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') Fail("the entry name \"" + name + "\"");
    }
    position_ = blank + 1;
    return name;
  }

  // The type must come from the caller, as it decides how many bytes belong to the value.
  PropertyValue Value(PropertyType type, const std::string& name) {
    switch (type) {
      case PropertyType::Integer:
      case PropertyType::Enumeration:
        return static_cast<int64_t>(Take(8, name));
      case PropertyType::ByteEnumeration:
        return static_cast<uint8_t>(Take(1, name));
      case PropertyType::Boolean:
        // Any byte other than zero reads as true.
        return Take(1, name) != 0;
      case PropertyType::Single:
        return std::bit_cast<float>(static_cast<uint32_t>(Take(4, name)));
      case PropertyType::Double:
        return std::bit_cast<double>(Take(8, name));
      case PropertyType::Text: {
        const size_t count = static_cast<uint32_t>(Take(4, name));
        // Compared with the bytes left rather than by adding to the position, so a huge count
        // cannot overflow the sum.
        if (count > bytes_.size() - position_) Fail("the text of " + name + ", which runs past the end");
        std::string text = bytes_.substr(position_, count);
        position_ += count;
        return text;
      }
    }
    // Reached only by a type outside the cases above; Fail never returns, so no value is needed
    // here.
    Fail("the type of " + name);
  }

 private:
  uint64_t Take(int width, const std::string& name) {
    // The position never passes the end of the bytes, so this unsigned subtraction cannot wrap.
    if (static_cast<size_t>(width) > bytes_.size() - position_) Fail("the value of " + name + ", which runs past the end");
    uint64_t bits = 0;
    // Going through unsigned char keeps bytes from 80 hex up from being sign-extended over the
    // higher bits. Bytes 02 01 give 2 + (1 << 8) = 258.
    for (int i = 0; i < width; ++i) bits |= uint64_t{static_cast<unsigned char>(bytes_[position_ + i])} << (8 * i);
    position_ += width;
    return bits;
  }

  [[noreturn]] static void Fail(const std::string& what) { throw RunTimeError("Malformed property record: " + what + "."); }

  // Held by reference: the string must outlive the reader.
  const std::string& bytes_;
  size_t position_ = 0;
};

// The match is exact, with no conversion: an int64_t is refused for a Double property. Integer and
// Enumeration share int64_t.
bool HoldsType(const PropertyValue& value, PropertyType type) {
  switch (type) {
    case PropertyType::Integer:
    case PropertyType::Enumeration:
      return std::holds_alternative<int64_t>(value);
    case PropertyType::ByteEnumeration:
      return std::holds_alternative<uint8_t>(value);
    case PropertyType::Boolean:
      return std::holds_alternative<bool>(value);
    case PropertyType::Single:
      return std::holds_alternative<float>(value);
    case PropertyType::Double:
      return std::holds_alternative<double>(value);
    case PropertyType::Text:
      return std::holds_alternative<std::string>(value);
  }
  return false;
}

PropertyValue ZeroOf(PropertyType type) {
  switch (type) {
    case PropertyType::Integer:
    case PropertyType::Enumeration:
      return int64_t{0};
    case PropertyType::ByteEnumeration:
      return uint8_t{0};
    case PropertyType::Boolean:
      return false;
    case PropertyType::Single:
      return 0.0f;
    case PropertyType::Double:
      return 0.0;
    case PropertyType::Text:
      return std::string();
  }
  return int64_t{0};
}

}  // namespace

// ---- PropertyRecord --------------------------------------------------------------------

PropertyRecord PropertyRecord::Encode(const std::vector<PropertyEntry>& entries) {
  std::string bytes;
  for (const PropertyEntry& entry : entries) {
    bytes += entry.name;
    bytes += ' ';
    // An integer entry "Left" of 258 takes 13 bytes: four for the name, one for the blank and
    // eight for the value.
    std::visit(ValueWriter{bytes}, entry.value);
  }
  return PropertyRecord(std::move(bytes));
}

std::vector<PropertyEntry> PropertyRecord::Decode(const TypeLookup& typeOf) const {
  std::vector<PropertyEntry> entries;
  RecordReader reader(bytes_);
  while (!reader.AtEnd()) {
    std::string name = reader.Name();
    const std::optional<PropertyType> type = typeOf(name);
    // An unknown name ends the decoding, since without a type the length of its value is unknown
    // and the next entry cannot be found.
    if (!type) throw RunTimeError("Malformed property record: the object has no property " + name + ".");
    PropertyValue value = reader.Value(*type, name);
    entries.push_back({std::move(name), std::move(value)});
  }
  return entries;
}

// ---- PropertyTable ---------------------------------------------------------------------

PropertyTable::PropertyTable(const PropertyTable* base, std::vector<PropertyDescriptor> own) {
  // The base's descriptors are copied in first, so that those in own replace any inherited under
  // the same name; "Top" and "top" count as the same. Within own, the later duplicate wins.
  if (base) byLowerName_ = base->byLowerName_;
  for (PropertyDescriptor& descriptor : own) {
    std::string key = text::LowerCase(descriptor.name);
    byLowerName_.insert_or_assign(std::move(key), std::move(descriptor));
  }
}

const PropertyDescriptor* PropertyTable::Find(const std::string& name) const {
  auto found = byLowerName_.find(text::LowerCase(name));
  // The pointer leads into this table's map, so it must not be used after the table is gone.
  return found == byLowerName_.end() ? nullptr : &found->second;
}

// ---- PropertyHolder --------------------------------------------------------------------

namespace {
const PropertyDescriptor& Declared(const PropertyHolder& holder, const std::string& name) {
  const PropertyDescriptor* descriptor = holder.Properties().Find(name);
  if (!descriptor) throw RunTimeError("The object has no property " + name + ".");
  return *descriptor;
}
}  // namespace

void PropertyHolder::SetProperty(const std::string& name, const PropertyValue& value) {
  RequireUiThread();
  const PropertyDescriptor& descriptor = Declared(*this, name);
  // Checked before anything is stored, so a value of the wrong type leaves the property as it was.
  if (!HoldsType(value, descriptor.type))
    throw RunTimeError("The value given for " + descriptor.name + " is of another type.");
  // Stored first, so that an apply step that combines several properties (a font) sees this one.
  stored_.insert_or_assign(descriptor.name, value);
  // A property without an apply step is simply stored.
  if (descriptor.apply) descriptor.apply(*this, value);
}

PropertyValue PropertyHolder::Property(const std::string& name) const {
  RequireUiThread();
  const PropertyDescriptor& descriptor = Declared(*this, name);
  // A read step takes precedence over the stored value; after that come the declared initial value
  // and finally the type's zero.
  if (descriptor.read) return descriptor.read(*this);
  auto stored = stored_.find(descriptor.name);
  if (stored != stored_.end()) return stored->second;
  return descriptor.initial ? *descriptor.initial : ZeroOf(descriptor.type);
}

std::optional<PropertyType> PropertyHolder::DeclaredType(const std::string& name) const {
  const PropertyDescriptor* descriptor = Properties().Find(name);
  if (!descriptor) return std::nullopt;
  return descriptor->type;
}

void SetProperties(PropertyHolder& target, const PropertyRecord& record) {
  // The whole record is decoded before the first property is set, so a malformed one changes
  // nothing on the target.
  const std::vector<PropertyEntry> entries =
      record.Decode([&target](const std::string& name) { return target.DeclaredType(name); });
  // Puts the flag back even when a setter throws, and to its previous value rather than false, so
  // a nested call does not end the outer one's state early.
  struct ApplyingScope {
    bool& flag;
    bool previous;
    ~ApplyingScope() { flag = previous; }
  } scope{target.applyingRecord_, target.applyingRecord_};
  target.applyingRecord_ = true;
  // Entries apply in record order, so when a name occurs twice the later value stands.
  for (const PropertyEntry& entry : entries) target.SetProperty(entry.name, entry.value);
}

}  // namespace platform
