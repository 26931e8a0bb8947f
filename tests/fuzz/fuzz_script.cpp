// The automation script's parser on any text: no crash, no undefined behaviour, and what it accepts keeps
// within the bounds the driver relies on.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/script.hpp"
#include "app/whole_number.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = app::parseScript(text, "fuzz.script", error);
  if (!script) {
    if (error.rfind("fuzz.script:", 0) != 0) std::abort();  // every refusal names its file and line
    return 0;
  }
  for (const app::ScriptCommand& command : script->commands) {
    if (command.verb.empty() || command.line < 1) std::abort();
    for (const double number : command.numbers) {
      // -1 stands for an "ads load" without "after".
      if (!std::isfinite(number) || std::abs(number) > 1e12) std::abort();
    }
    if (command.verb == "frames" && (command.integer < 0 || command.integer > app::kMaxFrameCount)) std::abort();
    if (command.verb == "prefs set" && command.words[0].find('\0') != std::string::npos) std::abort();
  }
  return 0;
}
