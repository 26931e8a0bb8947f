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

// Sees every frame the loop runs: a recording of the run, or a replay that gives the frames instead.
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  // Asked before each frame (before the last one is shown): false ends the loop (a replay whose frames have
  // all been played), leaving the frame drawn last readable for a screenshot.
  virtual bool frameLeft() const { return true; }
  // Just before a frame runs, once its input has been fed: may change the frame's length.
  virtual void beforeFrame(double& frameTime) = 0;
  // Just after the frame ran, with the length it was given.
  virtual void afterFrame(double frameTime) = 0;
};

// Runs until the host quits, the frame limit is reached or the script ends; returns the script's exit status
// (0 without a script). Each frame is drawn at the end of runFrame and shown just before the next one runs,
// so the frame drawn last is still waiting, readable, when this returns (the caller presents it).
int runMainLoop(engine::Engine& engine, engine::Host& host, const LoopSettings& settings, ScriptDriver* script,
                FrameObserver* observer = nullptr);

}  // namespace app
