#include "app/script.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/decimal_number.hpp"
#include "app/whole_number.hpp"

namespace app {

std::string_view opText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal:
      return "==";
    case CompareOp::NotEqual:
      return "!=";
    case CompareOp::Less:
      return "<";
    case CompareOp::LessEqual:
      return "<=";
    case CompareOp::Greater:
      return ">";
    case CompareOp::GreaterEqual:
      return ">=";
  }
  return "?";
}

bool compare(double actual, CompareOp op, double expected) {
  constexpr double kTolerance = 1e-4;
  switch (op) {
    case CompareOp::Equal:
      return std::abs(actual - expected) <= kTolerance;
    case CompareOp::NotEqual:
      return std::abs(actual - expected) > kTolerance;
    case CompareOp::Less:
      return actual < expected;
    case CompareOp::LessEqual:
      return actual <= expected;
    case CompareOp::Greater:
      return actual > expected;
    case CompareOp::GreaterEqual:
      return actual >= expected;
  }
  return false;
}

namespace {

constexpr double kLargestNumber = 1e12;
constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr uint64_t kLargestSeed = std::numeric_limits<uint64_t>::max();

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits one line into tokens; false with `error` set on a malformed string.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token token;
    if (c == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token.text += line[i++];
          continue;
        }
        token.text += d;
      }
      if (!closed) {
        error = "the string has no closing quote";
        return false;
      }
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        error = "put a blank after the closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {
          error = "a quote in the middle of a word; quote the whole argument";
          return false;
        }
        token.text += line[i++];
      }
    }
    tokens.push_back(std::move(token));
  }
  return true;
}

class LineParser {
 public:
  LineParser(std::vector<Token> tokens, ScriptCommand& command, std::string& error)
      : m_tokens(std::move(tokens)), m_command(command), m_error(error) {}

  bool parse();

 private:
  bool fail(std::string message) {
    m_error = std::move(message);
    return false;
  }
  bool atEnd() const { return m_next >= m_tokens.size(); }
  const Token* peek() const { return atEnd() ? nullptr : &m_tokens[m_next]; }
  bool bareIs(std::string_view word) const {
    const Token* t = peek();
    return t && !t->quoted && t->text == word;
  }

  bool word(const char* what);      // a name: bare or quoted
  bool text(const char* what);      // must be quoted
  bool number(const char* what, bool nonNegative);
  bool integer(const char* what, int64_t max);  // 0 to max
  bool seed();
  bool op();
  bool choose(const char* what, std::initializer_list<const char*> options);
  bool boolean();
  bool end();

  bool parseAds();
  bool parsePrefsSet();
  bool parseExpect();

  std::vector<Token> m_tokens;
  size_t m_next = 0;
  ScriptCommand& m_command;
  std::string& m_error;
};

bool LineParser::word(const char* what) {
  if (atEnd()) return fail(std::string("missing ") + what);
  m_command.words.push_back(m_tokens[m_next++].text);
  return true;
}

bool LineParser::text(const char* what) {
  if (atEnd()) return fail(std::string("missing ") + what + " (a string in double quotes)");
  if (!m_tokens[m_next].quoted) return fail(std::string(what) + " must be a string in double quotes");
  m_command.words.push_back(m_tokens[m_next++].text);
  return true;
}

bool LineParser::number(const char* what, bool nonNegative) {
  if (atEnd()) return fail(std::string("missing ") + what);
  const Token& t = m_tokens[m_next];
  const std::optional<double> parsed = parseDecimal(t.text);
  const double value = parsed.value_or(0.0);
  if (t.quoted || !parsed || !std::isfinite(value)) {
    return fail(std::string(what) + " must be a number, not \"" + t.text + "\"");
  }
  if (nonNegative && value < 0) return fail(std::string(what) + " must be 0 or more");
  // Positions, tilts and times end up in floats, which hold nothing much larger.
  if (std::abs(value) > kLargestNumber) {
    return fail(std::string(what) + " must lie between -1e12 and 1e12, not " + t.text);
  }
  m_command.numbers.push_back(value);
  ++m_next;
  return true;
}

bool LineParser::integer(const char* what, int64_t max) {
  if (atEnd()) return fail(std::string("missing ") + what);
  const Token& t = m_tokens[m_next];
  if (!t.quoted && !t.text.empty() && t.text[0] == '-' && parseWholeNumber(t.text, kLowest, -1)) {
    return fail(std::string(what) + " must be 0 or more");
  }
  const auto value = t.quoted ? std::nullopt : parseWholeNumber(t.text, 0, max);
  if (!value) return fail(std::string(what) + " must be " + wholeNumberRange(0, max) + ", not \"" + t.text + "\"");
  m_command.integer = *value;
  ++m_next;
  return true;
}

bool LineParser::seed() {
  if (atEnd()) return fail("missing seed");
  const Token& t = m_tokens[m_next];
  const auto value = t.quoted ? std::nullopt : parseUnsignedNumber(t.text, kLargestSeed);
  if (!value) {
    return fail("seed must be a whole number from 0 to " + std::to_string(kLargestSeed) + ", not \"" + t.text + "\"");
  }
  m_command.seed = *value;
  ++m_next;
  return true;
}

bool LineParser::op() {
  if (atEnd()) return fail("missing comparison (== != < <= > >=)");
  const Token& t = m_tokens[m_next];
  static const std::pair<const char*, CompareOp> kOps[] = {
      {"==", CompareOp::Equal}, {"!=", CompareOp::NotEqual},    {"<", CompareOp::Less},
      {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater}, {">=", CompareOp::GreaterEqual}};
  for (const auto& [spelling, value] : kOps) {
    if (!t.quoted && t.text == spelling) {
      m_command.op = value;
      ++m_next;
      return true;
    }
  }
  return fail("\"" + t.text + "\" is not a comparison; use == != < <= > >=");
}

bool LineParser::choose(const char* what, std::initializer_list<const char*> options) {
  std::string list;
  for (const char* option : options) {
    if (!list.empty()) list += "|";
    list += option;
  }
  if (atEnd()) return fail(std::string("missing ") + what + " (" + list + ")");
  const Token& t = m_tokens[m_next];
  for (const char* option : options) {
    if (!t.quoted && t.text == option) {
      m_command.choice = option;
      ++m_next;
      return true;
    }
  }
  return fail(std::string(what) + " must be " + list + ", not \"" + t.text + "\"");
}

bool LineParser::boolean() {
  if (!choose("true or false", {"true", "false"})) return false;
  m_command.flag = m_command.choice == "true";
  m_command.choice.clear();
  return true;
}

bool LineParser::end() {
  if (atEnd()) return true;
  return fail("unexpected \"" + m_tokens[m_next].text + "\" at the end of the line");
}

bool LineParser::parse() {
  const Token& first = m_tokens[m_next++];
  if (first.quoted) return fail("a line starts with a command, not a string");
  const std::string& verb = first.text;
  m_command.verb = verb;
  if (verb == "scene") return word("scene name") && end();
  if (verb == "frames") return integer("frame count", kMaxFrameCount) && end();
  if (verb == "seconds") return number("seconds", true) && end();
  if (verb == "press" || verb == "down" || verb == "up") return word("object") && end();
  if (verb == "pointer") return number("x", false) && number("y", false) && end();
  if (verb == "touches") return integer("touch count", std::numeric_limits<int32_t>::max()) && end();
  if (verb == "tilt") return number("tilt", false) && end();
  if (verb == "key") {
    if (!word("key name") || !choose("key state", {"down", "up"})) return false;
    m_command.flag = m_command.choice == "down";
    m_command.choice.clear();
    return end();
  }
  if (verb == "axis") return word("axis name") && number("axis value", false) && end();
  if (verb == "ads") return parseAds();
  if (verb == "prefs") return parsePrefsSet();
  if (verb == "seed") return seed() && end();
  if (verb == "timescale") return number("time scale", true) && end();
  if (verb == "expect") return parseExpect();
  if (verb == "dump") {
    if (bareIs("prefs") || bareIs("log") || bareIs("tree")) {
      m_command.choice = m_tokens[m_next++].text;
      return end();
    }
    return word("what to dump (prefs, log, tree or an object)") && end();
  }
  if (verb == "screenshot") return word("file name") && end();
  return fail("unknown command \"" + verb + "\"");
}

bool LineParser::parseAds() {
  if (!word("ad unit (or *)")) return false;
  if (!choose("ads action", {"load", "view"})) return false;
  if (m_command.choice == "load") {
    m_command.verb = "ads load";
    if (!choose("load outcome", {"ok", "fail"})) return false;
    m_command.flag = m_command.choice == "ok";
    m_command.choice.clear();
    if (!m_command.flag && !text("failure message")) return false;
    m_command.numbers.push_back(-1);  // no "after": the default delay
    if (bareIs("after")) {
      ++m_next;
      m_command.numbers.clear();
      if (!number("delay in seconds", true)) return false;
    }
    return end();
  }
  m_command.verb = "ads view";
  if (!choose("viewer action", {"watch", "close", "fail"})) return false;
  if (m_command.choice == "fail" && !text("failure message")) return false;
  return end();
}

bool LineParser::parsePrefsSet() {
  if (!bareIs("set")) return fail("prefs takes \"set KEY int N\" or \"set KEY str \\\"S\\\"\"");
  ++m_next;
  m_command.verb = "prefs set";
  if (!word("key")) return false;
  // The store cannot keep such a key: it would be saved, then ignored when the game starts again.
  if (m_command.words[0].find('\0') != std::string::npos) return fail("a key cannot hold a NUL byte");
  if (!choose("value kind", {"int", "str"})) return false;
  m_command.flag = m_command.choice == "int";
  m_command.choice.clear();
  if (!m_command.flag) return text("string value") && end();
  if (atEnd()) return fail("missing integer value");
  const Token& t = m_tokens[m_next];
  int32_t value = 0;
  auto [endPtr, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), value);
  if (t.quoted || ec != std::errc() || endPtr != t.text.data() + t.text.size()) {
    return fail("the value must be a 32-bit whole number, not \"" + t.text + "\"");
  }
  m_command.integer = value;
  ++m_next;
  return end();
}

bool LineParser::parseExpect() {
  if (atEnd()) return fail("expect what? prefs, log, active, exists, scene, count, text, position or timescale");
  const Token& what = m_tokens[m_next++];
  m_command.verb = "expect " + what.text;
  if (what.quoted) return fail("expect takes a kind of check first, not a string");
  if (what.text == "prefs") {
    if (!word("key") || !op()) return false;
    const Token* value = peek();
    if (value && value->quoted) {
      if (m_command.op != CompareOp::Equal && m_command.op != CompareOp::NotEqual) {
        return fail("strings compare only with == or !=");
      }
      m_command.flag = true;
      return text("string value") && end();
    }
    return number("value", false) && end();
  }
  if (what.text == "log") return text("log line") && end();
  if (what.text == "active" || what.text == "exists") return word("object") && boolean() && end();
  if (what.text == "scene") return word("scene name") && end();
  if (what.text == "count") return word("tag") && op() && number("count", true) && end();
  if (what.text == "text") return word("object") && text("text") && end();
  if (what.text == "position") {
    return word("object") && choose("axis", {"x", "y", "z"}) && op() && number("value", false) && end();
  }
  if (what.text == "timescale") return op() && number("time scale", false) && end();
  return fail("unknown check \"expect " + what.text + "\"");
}

}  // namespace

std::optional<Script> parseScript(std::string_view text, const std::string& file, std::string& error) {
  Script script;
  script.file = file;
  int lineNumber = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    const std::string_view line = text.substr(start, stop - start);
    ++lineNumber;
    std::vector<Token> tokens;
    std::string problem;
    if (!tokenize(line, tokens, problem)) {
      error = file + ":" + std::to_string(lineNumber) + ": " + problem;
      return std::nullopt;
    }
    if (!tokens.empty()) {
      ScriptCommand command;
      command.line = lineNumber;
      if (!LineParser(std::move(tokens), command, problem).parse()) {
        error = file + ":" + std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
      }
      script.commands.push_back(std::move(command));
    }
    if (stop == text.size()) break;
    start = stop + 1;
  }
  return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
  // Non-blocking, so that a FIFO given by mistake is refused below instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": cannot read the script file (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = path + ": not a regular file; give the path of a script file";
  } else if (info.st_size > static_cast<off_t>(kMaxScriptBytes)) {
    error = path + ": the script is " + std::to_string(info.st_size) + " bytes; a script may hold at most " +
            std::to_string(kMaxScriptBytes) + " bytes (1 MB)";
  } else {
    // Read one byte more than allowed: a file that grows while it is read is refused too.
    text.resize(kMaxScriptBytes + 1);
    size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = path + ": cannot read the script file (" + std::strerror(errno) + ")";
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (error.empty() && got > kMaxScriptBytes) {
      error = path + ": the script grew past " + std::to_string(kMaxScriptBytes) + " bytes (1 MB) while it was read";
    }
  }
  ::close(fd);
  if (!error.empty()) return std::nullopt;
  return parseScript(text, path, error);
}

}  // namespace app
