#pragma once
// The automation script: one command a line, '#' comments, blanks between arguments, strings in double
// quotes (\" and \\ inside). parseScript checks every line before anything runs; a malformed line is
// reported as "FILE:LINE: what is wrong".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script_command.hpp"

namespace app {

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
