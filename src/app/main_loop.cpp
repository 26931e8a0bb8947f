#include "app/main_loop.hpp"

#include "app/script_driver.hpp"
#include "engine/engine.hpp"
#include "engine/frame_clock.hpp"
#include "engine/host.hpp"

namespace app {

int runMainLoop(engine::Engine& engine, engine::Host& host, const LoopSettings& settings, ScriptDriver* script,
                FrameObserver* observer) {
  engine::FrameClock clock(settings.nominalFrameTime);
  bool wasSuspended = false;
  int64_t frames = 0;
  for (;;) {
    if (settings.maxFrames > 0 && frames >= settings.maxFrames) {
      // The commands that follow the last frame still run (a final expect), but no further frame does.
      if (script) script->beforeFrame();
      break;
    }
    if (!host.pumpEvents(engine)) break;
    if (host.suspended()) {
      if (!wasSuspended) engine.suspend();
      wasSuspended = true;
      host.waitForEvents();
      continue;
    }
    if (wasSuspended) {
      clock.resume();
      wasSuspended = false;
    }
    if (script && script->beforeFrame() == ScriptDriver::Next::Finished) break;
    if (observer && !observer->frameLeft()) break;
    // The frame drawn at the end of the last runFrame goes on screen only now, after the commands between
    // frames have looked at it: a screenshot reads the very pixels that are then shown.
    host.present(engine);
    double frameTime = settings.fixedFrameTime ? *settings.fixedFrameTime : clock.tick(host.now());
    if (observer) observer->beforeFrame(frameTime);
    engine.runFrame(frameTime);
    ++frames;
    if (observer) observer->afterFrame(frameTime);
    if (script) script->afterFrame(frameTime);
  }
  return script ? script->exitStatus() : 0;
}

}  // namespace app
