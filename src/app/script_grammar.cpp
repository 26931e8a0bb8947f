/*
 * Reads the tokens of one line from left to right into checked values for the verbs' parsers. A
 * value reader works at m_next: on success it stores the value and steps past the token, and on a
 * mismatch it returns through fail with a message and leaves the position and the output as they
 * were. Quoting counts: a quoted token does not pass as a keyword, number or comparison, so "5" in
 * quotes is refused where a number is due.
 */
#include "app/script_grammar.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/decimal_number.hpp"
#include "app/whole_number.hpp"
#include "engine/assert.hpp"

namespace app {

namespace {

constexpr double kLargestNumber = 1e12;
constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr uint64_t kLargestSeed = std::numeric_limits<uint64_t>::max();

}  // namespace

const ScriptToken& ScriptGrammar::peek() const {
  ENGINE_ASSERT(!atEnd(), "a grammar looks at the next token only when there is one");
  return m_tokens[m_next];
}

// A mismatch is no error here: it returns false without a message and without moving, so a caller
// can try one word after another.
bool ScriptGrammar::take(const char* word) {
  if (atEnd() || m_tokens[m_next].quoted || m_tokens[m_next].text != word) return false;
  ++m_next;
  return true;
}

// Returns a copy that keeps the quoted flag, which word and text drop.
ScriptToken ScriptGrammar::next() {
  ENGINE_ASSERT(!atEnd(), "a grammar takes the next token only when there is one");
  return m_tokens[m_next++];
}

// Accepts a token with or without quotes, unlike text, so a name needs quotes only when it holds
// blanks or the like.
bool ScriptGrammar::word(const char* what, std::string& out) {
  if (atEnd()) return fail(std::string("missing ") + what);
  out = m_tokens[m_next++].text;
  return true;
}

bool ScriptGrammar::text(const char* what, std::string& out) {
  if (atEnd()) return fail(std::string("missing ") + what + " (a string in double quotes)");
  if (!m_tokens[m_next].quoted) return fail(std::string(what) + " must be a string in double quotes");
  out = m_tokens[m_next++].text;
  return true;
}

bool ScriptGrammar::number(const char* what, double& out) { return signedNumber(what, false, out); }

bool ScriptGrammar::nonNegative(const char* what, double& out) { return signedNumber(what, true, out); }

bool ScriptGrammar::signedNumber(const char* what, bool nonNegative, double& out) {
  if (atEnd()) return fail(std::string("missing ") + what);
  const ScriptToken& t = m_tokens[m_next];
  // A quoted token counts as unparsed and so shares the error below. The 0.0 from value_or is not
  // stored, since !parsed returns first.
  const std::optional<double> parsed = t.quoted ? std::nullopt : parseDecimal(t.text);
  const double value = parsed.value_or(0.0);
  if (!parsed || !std::isfinite(value)) {
    return fail(std::string(what) + " must be a number, not \"" + t.text + "\"");
  }
  // The sign is checked before the size, so -1e13 is told to be 0 or more rather than to lie in a
  // range that includes negatives.
  if (nonNegative && value < 0) return fail(std::string(what) + " must be 0 or more");
  // Positions, tilts and times end up in floats, which hold nothing much larger.
  if (std::abs(value) > kLargestNumber) {
    return fail(std::string(what) + " must lie between -1e12 and 1e12, not " + t.text);
  }
  out = value;
  ++m_next;
  return true;
}

bool ScriptGrammar::wholeNumber(const char* what, int64_t max, int64_t& out) {
  if (atEnd()) return fail(std::string("missing ") + what);
  const ScriptToken& t = m_tokens[m_next];
  // A well-formed negative such as -3 gets its own short message; text such as -x falls through to
  // the range message below.
  if (!t.quoted && !t.text.empty() && t.text[0] == '-' && parseWholeNumber(t.text, kLowest, -1)) {
    return fail(std::string(what) + " must be 0 or more");
  }
  const auto value = t.quoted ? std::nullopt : parseWholeNumber(t.text, 0, max);
  if (!value) return fail(std::string(what) + " must be " + wholeNumberRange(0, max) + ", not \"" + t.text + "\"");
  out = *value;
  ++m_next;
  return true;
}

bool ScriptGrammar::int32(const char* what, int32_t& out) {
  if (atEnd()) return fail(std::string("missing ") + what);
  const ScriptToken& t = m_tokens[m_next];
  int32_t value = 0;
  // from_chars stops at the first character it cannot use, so end has to be compared with the
  // token's end: 12ab yields 12 but is refused. A value that does not fit, such as 2147483648, is
  // caught through ec.
  auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), value);
  if (t.quoted || ec != std::errc() || end != t.text.data() + t.text.size()) {
    return fail(std::string(what) + " must be a 32-bit whole number, not \"" + t.text + "\"");
  }
  out = value;
  ++m_next;
  return true;
}

bool ScriptGrammar::seed(uint64_t& out) {
  if (atEnd()) return fail("missing seed");
  const ScriptToken& t = m_tokens[m_next];
  // Seeds span the full unsigned 64-bit range, which wholeNumber cannot return through its
  // int64_t.
  const auto value = t.quoted ? std::nullopt : parseUnsignedNumber(t.text, kLargestSeed);
  if (!value) {
    return fail("seed must be a whole number from 0 to " + std::to_string(kLargestSeed) + ", not \"" + t.text + "\"");
  }
  out = *value;
  ++m_next;
  return true;
}

bool ScriptGrammar::op(CompareOp& out) {
  if (atEnd()) return fail("missing comparison (== != < <= > >=)");
  const ScriptToken& t = m_tokens[m_next];
  static const std::pair<const char*, CompareOp> kOps[] = {{"==", CompareOp::Equal},  {"!=", CompareOp::NotEqual},
                                                           {"<", CompareOp::Less},    {"<=", CompareOp::LessEqual},
                                                           {">", CompareOp::Greater}, {">=", CompareOp::GreaterEqual}};
  // The whole token has to match, so <= is not taken for < and the order of the table does not
  // matter. It also means that a comparison needs blanks around it, as x>=3 arrives as one token.
  for (const auto& [spelling, value] : kOps) {
    if (!t.quoted && t.text == spelling) {
      out = value;
      ++m_next;
      return true;
    }
  }
  return fail("\"" + t.text + "\" is not a comparison; use == != < <= > >=");
}

// Gives back the index of the matching spelling, so the order of spellings is part of the caller's
// contract. The joined list, such as a|b, is built first because both error messages show it.
bool ScriptGrammar::choose(const char* what, const std::vector<const char*>& spellings, size_t& picked) {
  std::string list;
  for (const char* spelling : spellings) {
    if (!list.empty()) list += "|";
    list += spelling;
  }
  if (atEnd()) return fail(std::string("missing ") + what + " (" + list + ")");
  const ScriptToken& t = m_tokens[m_next];
  for (size_t i = 0; i < spellings.size(); ++i) {
    if (!t.quoted && t.text == spellings[i]) {
      picked = i;
      ++m_next;
      return true;
    }
  }
  return fail(std::string(what) + " must be " + list + ", not \"" + t.text + "\"");
}

bool ScriptGrammar::boolean(bool& out) { return choose("true or false", {{"true", true}, {"false", false}}, out); }

// Called after the last argument, this turns extra words into an error instead of letting them be
// dropped.
bool ScriptGrammar::end() {
  if (atEnd()) return true;
  return fail("unexpected \"" + m_tokens[m_next].text + "\" at the end of the line");
}

}  // namespace app
