// Locale-free number texts: std::to_chars never consults the C locale.

#include "platform/NumberText.h"

#include "platform/core/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Only '0' marks a digit place; characters such as '#' or ',' are not counted.
size_t CountDigitPlaces(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += c == '0';
  return count;
}

// Without a point, find gives npos and substr takes the whole section, so "000" has three integer
// places.
size_t IntegerPlaces(const std::string& section) { return CountDigitPlaces(std::string_view(section).substr(0, section.find('.'))); }

size_t FractionPlaces(const std::string& section) {
  size_t point = section.find('.');
  return point == std::string::npos ? 0 : CountDigitPlaces(std::string_view(section).substr(point));
}

// The magnitude rounded to that many decimals, e.g. "0.6" or "12.0".
std::string FixedText(double magnitude, size_t fractionPlaces) {
  // A finite double has at most 309 digits before the point, so max_exponent10 (308) plus 8 and
  // the decimals leaves room for to_chars to succeed. The resize below cuts the unused tail.
  std::string text(std::numeric_limits<double>::max_exponent10 + 8 + fractionPlaces, '\0');
  auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed,
                              static_cast<int>(fractionPlaces));
  text.resize(result.ptr - text.data());
  return text;
}

// Judged on the rounded text, not the value: 0.004 with two places gives "0.00" and counts as
// zero, while with three places it does not.
bool RoundsToZero(double magnitude, size_t fractionPlaces) {
  return FixedText(magnitude, fractionPlaces).find_first_not_of("0.") == std::string::npos;
}

// Writes the magnitude into the section's digit places. The integer digits go where the
// first digit place or the point stands; each "0" after the point takes one decimal.
std::string FormatSection(const std::string& section, double magnitude, bool negative, bool automaticMinus) {
  const size_t fractionPlaces = FractionPlaces(section);
  const std::string fixed = FixedText(magnitude, fractionPlaces);
  const size_t point = fixed.find('.');
  std::string integerDigits = fixed.substr(0, point);
  const std::string fractionDigits = point == std::string::npos ? "" : fixed.substr(point + 1);
  const size_t integerPlaces = IntegerPlaces(section);
  // A section such as ".00" asks for no integer digit, so 0.5 becomes ".50" rather than "0.50".
  if (integerDigits == "0" && integerPlaces == 0) integerDigits.clear();
  // Pads but never truncates: "000" turns 7 into "007", and 1234 keeps its four digits.
  if (integerDigits.size() < integerPlaces) integerDigits.insert(0, integerPlaces - integerDigits.size(), '0');

  // The automatic minus goes before any literal text, so "$0" turns -5 into "-$5".
  std::string text = automaticMinus ? "-" : "";
  bool integerWritten = false, inFraction = false;
  size_t nextDecimal = 0;
  for (char c : section) {
    // All integer digits are written at once here; further integer places add nothing, since
    // padding has already covered them.
    if ((c == '0' || c == '.') && !inFraction && !integerWritten) {
      text += integerDigits;
      integerWritten = true;
    }
    if (c == '0' && inFraction) {
      // Stays in range because fractionDigits holds exactly one digit for each '0' after the first
      // point.
      text += fractionDigits[nextDecimal++];
    } else if (c == '.' && !inFraction) {
      inFraction = true;
      // A point with no digit place after it is dropped: "0." turns 5 into "5".
      if (fractionPlaces > 0) text += '.';
    } else if (c == '+') {
      text += negative ? '-' : '+';
    } else if (c == '-') {
      if (negative) text += '-';
    } else if (c != '0') {
      text += c;
    }
  }
  return text;
}

bool HasSign(const std::string& section) { return section.find_first_of("+-") != std::string::npos; }

}  // namespace

// The longest value, the int64_t minimum, takes 20 characters. to_chars writes no terminator, so
// result.ptr marks the end.
std::string IntegerText(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Gives the shortest text that reads back as the same double, e.g. "0.1".
std::string DefaultNumberText(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Sections are positive;negative;zero. With "0.0;(0.0);none", -2.5 gives "(2.5)" and both 0 and
// -0.04 give "none".
std::string PatternNumberText(double value, const std::string& pattern) {
  if (!std::isfinite(value)) return DefaultNumberText(value);
  const std::vector<std::string> sections = text::Split(pattern, ';');
  const double magnitude = std::fabs(value);
  const bool hasNegativeSection = sections.size() >= 2;
  // Split returns at least one piece, so sections[0] exists even for an empty pattern.
  const std::string& candidate = value < 0 && hasNegativeSection ? sections[1] : sections[0];
  if (RoundsToZero(magnitude, FractionPlaces(candidate))) {
    const std::string& zero = sections.size() >= 3 ? sections[2] : sections[0];
    // Passing negative as false keeps a small negative value from showing as "-0.0".
    return FormatSection(zero, 0.0, false, false);
  }
  const bool negative = value < 0;
  // Without a negative section, a negative value still needs its minus sign.
  const bool automaticMinus = negative && !hasNegativeSection && !HasSign(candidate);
  return FormatSection(candidate, magnitude, negative, automaticMinus);
}

// Accepts blanks, a sign, digits with an optional point, an exponent and blanks, in that order:
// "5.", ".5" and " -1e3 " pass, "- 5" does not.
bool IsNumericText(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  auto isBlank = [&](size_t at) { return at < n && (text[at] == ' ' || text[at] == '\t'); };
  auto isDigit = [&](size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };
  auto skipDigits = [&]() {
    size_t first = i;
    while (isDigit(i)) ++i;
    return i - first;
  };

  while (isBlank(i)) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissaDigits = skipDigits();
  if (i < n && text[i] == '.') {
    ++i;
    mantissaDigits += skipDigits();
  }
  // Digits on either side of the point will do, but a lone "." or an empty text has none.
  if (mantissaDigits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (skipDigits() == 0) return false;
  }
  while (isBlank(i)) ++i;
  // Anything left over, as in "12 3" or "5px", makes the text non-numeric.
  return i == n;
}

}  // namespace platform
