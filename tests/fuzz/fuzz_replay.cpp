// The replay reader on any text: no crash, no undefined behaviour, every refusal is one line, and what it
// accepts it writes back to text that reads as the very same recording.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/replay_file.hpp"

namespace {

std::string written(const app::Replay& replay) {
  std::string text = app::replayStartText(replay.start);
  for (const app::ReplayFrame& frame : replay.frames) text += app::replayFrameText(frame);
  return text + app::replayEndText(replay.end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto replay = app::parseReplay(text, "fuzz.replay", error);
  if (!replay) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (static_cast<size_t>(replay->end.frames) != replay->frames.size()) std::abort();
  for (const app::ReplayFrame& frame : replay->frames) {
    if (!(frame.seconds >= 0)) std::abort();
  }
  // Written again, it reads back unchanged (its text is the one the writer makes, so it is compared as text).
  const std::string once = written(*replay);
  const auto again = app::parseReplay(once, "fuzz.replay", error);
  if (!again || written(*again) != once) std::abort();
  return 0;
}
