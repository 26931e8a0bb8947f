#pragma once
// What the main loop needs from where the game runs: a window on a desktop, or nothing at all headless.

namespace engine {

class Engine;

class Host {
 public:
  virtual ~Host() = default;
  // Handles pending window and input events; false once the player has asked to quit.
  virtual bool pumpEvents(Engine& engine) = 0;
  // Minimised or hidden: the loop runs no frame and waits.
  virtual bool suspended() const = 0;
  // Blocks until an event arrives; called only while suspended.
  virtual void waitForEvents() = 0;
  // Monotonic seconds, for frame times.
  virtual double now() = 0;
  // Draws the frame that just ran.
  virtual void present(Engine& engine) = 0;
};

}  // namespace engine
