#pragma once
// Reads the arguments of one script line, left to right, for the grammars in the table of verbs. Each reader takes one
// token into its typed place, or fails with the message the line's error reports ("missing key", "frame count must be
// ...").

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/script_command.hpp"

namespace app {

struct ScriptToken {
  std::string text;
  bool quoted = false;
};

class ScriptGrammar {
 public:
  ScriptGrammar(std::vector<ScriptToken> tokens, std::string& error) : m_tokens(std::move(tokens)), m_error(error) {}

  bool fail(std::string message) {
    m_error = std::move(message);
    return false;
  }
  bool atEnd() const { return m_next >= m_tokens.size(); }
  // The next token, which must be there.
  const ScriptToken& peek() const;
  // True, and the word taken, when the next token is exactly `word` unquoted.
  bool take(const char* word);
  // The next token as it is, whatever it holds; the caller has checked that there is one.
  ScriptToken next();

  bool word(const char* what, std::string& out);  // a name: bare or quoted
  bool text(const char* what, std::string& out);  // must be quoted
  bool number(const char* what, double& out);
  bool nonNegative(const char* what, double& out);
  bool wholeNumber(const char* what, int64_t max, int64_t& out);  // 0 to max
  bool int32(const char* what, int32_t& out);
  bool seed(uint64_t& out);
  bool op(CompareOp& out);
  bool boolean(bool& out);
  // One bare word of `options`; `out` takes the value paired with it.
  template <class T>
  bool choose(const char* what, std::initializer_list<std::pair<const char*, T>> options, T& out) {
    std::vector<const char*> spellings;
    for (const auto& option : options) spellings.push_back(option.first);
    size_t picked = 0;
    if (!choose(what, spellings, picked)) return false;
    out = (options.begin() + picked)->second;
    return true;
  }
  bool end();

 private:
  bool choose(const char* what, const std::vector<const char*>& spellings, size_t& picked);
  bool signedNumber(const char* what, bool nonNegative, double& out);

  std::vector<ScriptToken> m_tokens;
  size_t m_next = 0;
  std::string& m_error;
};

}  // namespace app
