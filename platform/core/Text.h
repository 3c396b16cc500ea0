#pragma once
// The framework layer's text helpers: one case-insensitive form and one split.

#include <string>
#include <vector>

namespace platform::text {

// The text with its ASCII letters in lower case, to compare names without regard to case.
std::string LowerCase(std::string text);

// The pieces between the separators, empty ones included: "a;;b" gives "a", "", "b".
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace platform::text
