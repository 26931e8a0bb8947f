// The price-label parser on any text, against a plain reading of the rule it implements: blanks around, one
// sign, base-10 digits only, within 32 bits.

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "game/shop/price_label.hpp"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool reference(const std::string& text, int64_t& value) {
  size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  std::string digits = text.substr(begin, end - begin);
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.erase(0, 1);
  }
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "0" : digits.substr(first);
  if (digits.size() > 10) return false;
  value = std::stoll(digits) * (negative ? -1 : 1);
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int32_t price = 12345;
  int64_t expected = 0;
  const bool parsed = game::shop::parsePrice(text, price);
  if (parsed != reference(text, expected)) std::abort();
  if (parsed && price != expected) std::abort();
  if (!parsed && price != 12345) std::abort();  // a refused label leaves the price as it was
  return 0;
}
