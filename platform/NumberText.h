#pragma once
// Number-to-text conversions that never depend on the user's locale.

#include <cstdint>
#include <string>

namespace platform {

// The shortest text that reads back as the same double: "-56", "0.001", "1.5", "1e-05".
std::string DefaultNumberText(double value);

// An integer in decimal: "-1", "42".
std::string IntegerText(int64_t value);

// Formats by a pattern of up to three sections "positive;negative;zero". In a section, "0"
// is a digit place, "." the decimal point, "+" the value's sign (+ or -), "-" a minus sign
// for a negative value only; anything else is copied. A value that rounds to zero counts as
// zero, so no pattern writes "-0.0". "0.0" writes no sign for a positive value or zero; a
// negative value formatted by a pattern without a negative section and without a sign
// character gets a leading "-".
std::string PatternNumberText(double value, const std::string& pattern);

// Whether a text reads as a number: optional blanks, an optional sign, digits with an
// optional decimal point, and an optional exponent.
bool IsNumericText(const std::string& text);

}  // namespace platform
