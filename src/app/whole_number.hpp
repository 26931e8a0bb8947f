#pragma once
// Whole numbers as the command line and the automation script take them: decimal digits, with one leading '-'
// where the range has negative values; no blanks, no '+', no hexadecimal, no exponent. A value outside the
// range is refused, never wrapped or clamped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The largest frame count that `--frames N` and the script's `frames N` take.
inline constexpr int64_t kMaxFrameCount = 2147483647;

std::optional<int64_t> parseWholeNumber(std::string_view text, int64_t min, int64_t max);
std::optional<uint64_t> parseUnsignedNumber(std::string_view text, uint64_t max);

// "a whole number from MIN to MAX", for messages.
std::string wholeNumberRange(int64_t min, int64_t max);

}  // namespace app
