/*
 * Converts a whole text to a double or float, and gives nothing for malformed text, trailing
 * characters or a value out of range. The build picks std::from_chars where the standard library
 * has it for floating point, and otherwise strtod or strtof behind a grammar check that keeps both
 * routes to the same format.
 */
#include "app/decimal_number.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace app {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Only `text` is lowered, so `word` must be given in lower case.
bool sameIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

// The general format of from_chars: digits, an optional point, more digits (at least one digit in all), and an optional
// exponent with its own sign and digits.
bool generalFormat(std::string_view text) {
  size_t i = 0;
  size_t digits = 0;
  while (i < text.size() && digit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && digit(text[i])) ++i, ++digits;
  }
  // Refuses a lone point, while "5." and ".5" pass.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t at = i + 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t exponentDigits = 0;
    while (at < text.size() && digit(text[at])) ++at, ++exponentDigits;
    // An exponent needs digits, so "1e" and "1e+" are refused.
    if (exponentDigits == 0) return false;
    i = at;
  }
  return i == text.size();
}

// strtod or strtof, held to from_chars's grammar first.
template <class Number>
std::optional<Number> readWithStrto(std::string_view text, Number (*strto)(const char*, char**)) {
  std::string_view unsigned_ = text;
  // Only a minus is taken off; a leading plus then fails the grammar, though strtod would accept
  // it, as it would leading spaces and hexadecimal.
  if (!unsigned_.empty() && unsigned_.front() == '-') unsigned_.remove_prefix(1);
  const bool special = sameIgnoringCase(unsigned_, "inf") || sameIgnoringCase(unsigned_, "infinity") ||
                       sameIgnoringCase(unsigned_, "nan");
  if (!special && !generalFormat(unsigned_)) return std::nullopt;
  const std::string copy(text);  // strtod needs the terminating NUL
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  const Number value = strto(copy.c_str(), &end);
  // Out of range either way, as from_chars reports it.
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
  return value;
}

double toDouble(const char* text, char** end) { return std::strtod(text, end); }
float toFloat(const char* text, char** end) { return std::strtof(text, end); }

template <class Number>
std::optional<Number> read(std::string_view text, Number (*strto)(const char*, char**)) {
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && _GLIBCXX_RELEASE >= 11)
  (void)strto;
  Number value = 0;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  // from_chars stops at the first character it cannot use, so "12x" ends early and is refused
  // here.
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
#else
  return readWithStrto(text, strto);
#endif
}

}  // namespace

// Takes the strtod route in every build, whatever parseDecimal uses.
std::optional<double> parseDecimalWithStrtod(std::string_view text) { return readWithStrto(text, toDouble); }

std::optional<double> parseDecimal(std::string_view text) { return read(text, toDouble); }

std::optional<float> parseDecimalFloat(std::string_view text) { return read(text, toFloat); }

}  // namespace app
