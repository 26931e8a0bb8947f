/*
 * Parses a price by trimming blanks, taking one sign and adding digits until the text ends or a
 * check fails.
 */
#include "game/shop/price_label.hpp"

#include <limits>

namespace game::shop {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// `price` is written only on success, so refused text leaves the caller's value as it was.
bool parsePrice(std::string_view text, int32_t& price) {
  size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Refuses empty text, blanks alone and a lone sign.
  if (begin == end) return false;
  // Accumulated as a negative number, whose range reaches the 32-bit minimum.
  int64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 - (text[i] - '0');
    // Checking after each digit keeps the 64-bit value from overflowing however long the text is.
    if (value < std::numeric_limits<int32_t>::min()) return false;
  }
  if (!negative) {
    // "-2147483648" is accepted, but without its sign the same digits are one above the maximum
    // and stop here.
    if (-value > std::numeric_limits<int32_t>::max()) return false;
    value = -value;
  }
  price = static_cast<int32_t>(value);
  return true;
}

}  // namespace game::shop
