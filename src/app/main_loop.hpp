#pragma once
// The loop that drives frames: events, suspension, frame times, the automation script and the frame limit.

#include <cstdint>
#include <optional>

namespace engine {
class Engine;
class Host;
}  // namespace engine

namespace app {

class ScriptDriver;

struct LoopSettings {
  // Headless runs give every frame this length; windowed runs measure real time.
  std::optional<double> fixedFrameTime;
  double nominalFrameTime = 1.0 / 60.0;
  // Stop after this many frames (0: no limit).
  int64_t maxFrames = 0;
};

// Runs until the host quits, the frame limit is reached or the script ends; returns the script's exit status
// (0 without a script). Each frame is drawn at the end of runFrame and shown just before the next one runs,
// so the frame drawn last is still waiting, readable, when this returns (the caller presents it).
int runMainLoop(engine::Engine& engine, engine::Host& host, const LoopSettings& settings, ScriptDriver* script);

}  // namespace app
