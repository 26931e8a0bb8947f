/*
 * Turns text into a whole number, or into nothing when it is malformed or out of range. Both
 * public parsers share one template for the digits and then apply their own inclusive limits.
 */
#include "app/whole_number.hpp"

#include <charconv>

namespace app {

namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
  // from_chars takes no blanks and no '+', refuses '-' for unsigned types and reports overflow.
  T value{};
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, ec] = std::from_chars(first, last, value, 10);
  // The check on `end` refuses trailing text: for "12x" from_chars succeeds with 12 but stops at
  // the "x".
  if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> parseWholeNumber(std::string_view text, int64_t min, int64_t max) {
  const auto value = parse<int64_t>(text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

std::optional<uint64_t> parseUnsignedNumber(std::string_view text, uint64_t max) {
  const auto value = parse<uint64_t>(text);
  if (!value || *value > max) return std::nullopt;
  return value;
}

std::string wholeNumberRange(int64_t min, int64_t max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace app
