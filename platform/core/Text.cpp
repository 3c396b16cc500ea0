/*
 * Lower-cases ASCII letters for comparing names and cuts text at a separator, working byte by byte
 * without a locale.
 */
#include "platform/core/Text.h"

#include <algorithm>

namespace platform::text {

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    pieces.push_back(text.substr(start, end - start));
  // The rest after the last separator; even an empty text gives one piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace platform::text
