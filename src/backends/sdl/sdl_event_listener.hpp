#pragma once
// The window host hands every SDL event it polls to its listeners (the input backend, the UI's pointer
// dispatch through it, ...), in the order they were added, before the frame runs.

union SDL_Event;

namespace engine {

class SdlEventListener {
 public:
  virtual ~SdlEventListener() = default;
  virtual void handleSdlEvent(const SDL_Event& event) = 0;
};

}  // namespace engine
