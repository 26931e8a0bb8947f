#pragma once
// Base of every engine service (physics, render, ui, audio, input, screen, url, ads). A service is installed
// once on the Engine, outlives scene loads, and may hook three moments of the frame.

namespace engine {

class Engine;

class Service {
 public:
  virtual ~Service() = default;
  // Step 4 of the frame: deliver queued presses, releases and ad events to their handlers.
  virtual void dispatchInput(Engine&) {}
  // After step 6: forget per-frame state (keys released this frame, ...).
  virtual void endFrame(Engine&) {}
  // During a scene load, after every object of the old scene has been freed and before the new one is built.
  virtual void sceneUnloaded(Engine&) {}
};

}  // namespace engine
