#pragma once
// Decimal numbers as the automation script takes them, in std::from_chars's general format: an optional '-', digits
// with an optional point and exponent, or inf / nan; no blanks, no '+', no hexadecimal. The C++ library of the browser
// build has no floating-point from_chars, so there a reading through strtod, held to the same grammar first, stands in
// for it.

#include <optional>
#include <string_view>

namespace app {

// The number `text` spells whole, or nothing.
std::optional<double> parseDecimal(std::string_view text);
// The same, rounded once to the nearest float (not through a double).
std::optional<float> parseDecimalFloat(std::string_view text);

// The stand-in itself, on every platform (so that tests compare the two).
std::optional<double> parseDecimalWithStrtod(std::string_view text);

}  // namespace app
