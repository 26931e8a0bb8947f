#include "app/main_loop.hpp"

#include "app/script_driver.hpp"
#include "engine/engine.hpp"
#include "engine/host.hpp"

namespace app {

MainLoop::MainLoop(engine::Engine& engine, engine::Host& host, const LoopSettings& settings, ScriptDriver* script,
                   FrameObserver* observer)
    : m_engine(engine),
      m_host(host),
      m_settings(settings),
      m_script(script),
      m_observer(observer),
      m_clock(settings.nominalFrameTime) {}

MainLoop::Turn MainLoop::step() {
  if (m_finished) return Turn::Finished;
  if (m_settings.maxFrames > 0 && m_frames >= m_settings.maxFrames) {
    // The commands that follow the last frame still run (a final expect), but no further frame does.
    if (m_script) m_script->beforeFrame();
    m_finished = true;
    return Turn::Finished;
  }
  if (!m_host.pumpEvents(m_engine)) {
    m_finished = true;
    return Turn::Finished;
  }
  if (m_host.suspended()) {
    if (!m_wasSuspended) m_engine.suspend();
    m_wasSuspended = true;
    return Turn::Suspended;
  }
  if (m_wasSuspended) {
    m_clock.resume();
    m_wasSuspended = false;
  }
  if (m_script && m_script->beforeFrame() == ScriptDriver::Next::Finished) {
    m_finished = true;
    return Turn::Finished;
  }
  if (m_observer && !m_observer->frameLeft()) {
    m_finished = true;
    return Turn::Finished;
  }
  // The frame drawn at the end of the last step goes on screen only now, after the commands between frames
  // have looked at it: a screenshot reads the very pixels that are then shown.
  m_host.present(m_engine);
  double frameTime = m_settings.fixedFrameTime ? *m_settings.fixedFrameTime : m_clock.tick(m_host.now());
  if (m_observer) m_observer->beforeFrame(frameTime);
  m_engine.runFrame(frameTime);
  ++m_frames;
  if (m_observer) m_observer->afterFrame(frameTime);
  if (m_script) m_script->afterFrame(frameTime);
  return Turn::Ran;
}

void MainLoop::suspendNow() {
  if (m_finished || m_wasSuspended) return;
  m_engine.suspend();
  m_wasSuspended = true;
}

int MainLoop::exitStatus() const { return m_script ? m_script->exitStatus() : 0; }

int runMainLoop(engine::Engine& engine, engine::Host& host, const LoopSettings& settings, ScriptDriver* script,
                FrameObserver* observer) {
  MainLoop loop(engine, host, settings, script, observer);
  for (;;) {
    const MainLoop::Turn turn = loop.step();
    if (turn == MainLoop::Turn::Finished) break;
    if (turn == MainLoop::Turn::Suspended) host.waitForEvents();
  }
  return loop.exitStatus();
}

}  // namespace app
