#pragma once
// The loop that drives frames: events, suspension, frame times, the automation script and the frame limit.
// One step() is one turn of it, so that a desktop runs it in a loop of its own and a browser calls it once per
// display frame (the browser's event loop must never be blocked).

#include <cstdint>
#include <optional>

#include "engine/frame_clock.hpp"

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

class MainLoop {
 public:
  enum class Turn { Ran, Suspended, Finished };

  MainLoop(engine::Engine& engine, engine::Host& host, const LoopSettings& settings, ScriptDriver* script,
           FrameObserver* observer = nullptr);
  // Handles the events and runs one frame, unless the host is suspended (the engine is told once, on the first
  // such turn) or the loop has ended. After Finished, no further turn runs anything.
  Turn step();
  // The page was hidden between two turns (a browser runs no turn then, so step() cannot see it): the engine is
  // told now, and the first frame after the return counts as one normal frame.
  void suspendNow();
  // The script's exit status (0 without a script).
  int exitStatus() const;

 private:
  engine::Engine& m_engine;
  engine::Host& m_host;
  LoopSettings m_settings;
  ScriptDriver* m_script;
  FrameObserver* m_observer;
  engine::FrameClock m_clock;
  bool m_wasSuspended = false;
  bool m_finished = false;
  int64_t m_frames = 0;
};

// Runs until the host quits, the frame limit is reached or the script ends, waiting for events while
// suspended; returns the script's exit status (0 without a script). Each frame is drawn at the end of its step
// and shown just before the next one runs, so the frame drawn last is still waiting, readable, when this
// returns (the caller presents it).
int runMainLoop(engine::Engine& engine, engine::Host& host, const LoopSettings& settings, ScriptDriver* script,
                FrameObserver* observer = nullptr);

}  // namespace app
