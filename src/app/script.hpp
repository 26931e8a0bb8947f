#pragma once
// The automation script: one command a line, '#' comments, blanks between arguments, strings in double
// quotes (\" and \\ inside). parseScript checks every line before anything runs; a malformed line is
// reported as "FILE:LINE: what is wrong".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

std::string_view opText(CompareOp op);
// Numbers compare within 1e-4 for == and !=.
bool compare(double actual, CompareOp op, double expected);

struct ScriptCommand {
  int line = 0;
  // The command words: "scene", "frames", "press", "ads load", "prefs set", "expect position", "dump", ...
  std::string verb;
  // Names, keys, tags and texts, in the order they appear.
  std::vector<std::string> words;
  // Numbers in the order they appear, from -1e12 to 1e12; integers are exact.
  std::vector<double> numbers;
  int64_t integer = 0;  // frames, touches, the value of "prefs set ... int"
  uint64_t seed = 0;    // the seed of "seed N", 0 to 2^64 - 1
  CompareOp op = CompareOp::Equal;
  // true|false, down (true) or up, int (true) or str, ok (true) or fail; for "expect prefs", a string form.
  bool flag = false;
  // One word chosen from a fixed set: x|y|z, watch|close|fail, prefs|log|tree (empty: dump OBJ).
  std::string choice;
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

// The largest script file that loadScript reads.
inline constexpr size_t kMaxScriptBytes = 1 << 20;

// Returns the script, or nothing with `error` set to "FILE:LINE: ...".
std::optional<Script> parseScript(std::string_view text, const std::string& file, std::string& error);
// Reads a regular file of at most kMaxScriptBytes and parses it; anything else is refused with "FILE: ...".
std::optional<Script> loadScript(const std::string& path, std::string& error);

}  // namespace app
