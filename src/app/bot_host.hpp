#pragma once
// A host that lets a bot play: around the real host (headless or a window), it records the frame that has just
// run, ends the game once the run is lost, and feeds the bot's input for the next frame.

#include "app/bot_player.hpp"
#include "app/run_recorder.hpp"
#include "engine/engine.hpp"
#include "engine/host.hpp"

namespace app {

class BotHost final : public engine::Host {
 public:
  BotHost(engine::Host& inner, engine::Engine& engine, BotPolicy policy)
      : m_inner(inner), m_player(engine, policy), m_recorder(engine) {}

  bool pumpEvents(engine::Engine& engine) override {
    // The loop asks for events between two frames, so this is where the last frame's outcome is known.
    record(engine);
    if (!m_inner.pumpEvents(engine) || m_recorder.runLost()) return false;
    m_player.beforeFrame();
    return true;
  }
  bool suspended() const override { return m_inner.suspended(); }
  void waitForEvents() override { m_inner.waitForEvents(); }
  double now() override { return m_inner.now(); }
  void present(engine::Engine& engine) override { m_inner.present(engine); }

  // Records the frame that ended the loop, when the loop stopped without asking for events again.
  void finish(engine::Engine& engine) { record(engine); }

  BotPolicy policy() const { return m_player.policy(); }
  const RunRecorder& recorder() const { return m_recorder; }

 private:
  void record(engine::Engine& engine) {
    const int64_t frame = engine.time().frameCount();
    if (frame == 0 || frame == m_recordedFrame) return;
    m_recorder.afterFrame();
    m_recordedFrame = frame;
  }

  engine::Host& m_inner;
  BotPlayer m_player;
  RunRecorder m_recorder;
  int64_t m_recordedFrame = 0;
};

}  // namespace app
