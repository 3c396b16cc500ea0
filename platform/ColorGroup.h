#pragma once
// A colour group holding one colour, shown alike in light and dark appearance.

#include <cstdint>

namespace platform {

class ColorGroup {
 public:
  // Packed as 0xTTRRGGBB, where TT is the transparency (0 opaque, 255 fully transparent).
  static ColorGroup FromColor(uint32_t packed) { return ColorGroup(packed); }
  uint32_t Packed() const { return packed_; }
  uint8_t Red() const { return (packed_ >> 16) & 0xFF; }
  uint8_t Green() const { return (packed_ >> 8) & 0xFF; }
  uint8_t Blue() const { return packed_ & 0xFF; }
  uint8_t Alpha() const { return 255 - ((packed_ >> 24) & 0xFF); }

 private:
  explicit ColorGroup(uint32_t packed) : packed_(packed) {}
  uint32_t packed_;
};

inline constexpr uint32_t kWhite = 0x00FFFFFF;
inline constexpr uint32_t kBlack = 0x00000000;

}  // namespace platform
