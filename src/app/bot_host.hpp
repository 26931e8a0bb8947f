#pragma once
// A host that lets a bot play: around the real host (headless or a window), it feeds the bot's input before
// each frame and records the run after it, and it ends the game once the run is lost.

#include "app/bot_player.hpp"
#include "app/run_recorder.hpp"
#include "platform/host.hpp"

namespace app {

class BotHost final : public engine::Host {
 public:
  BotHost(engine::Host& inner, engine::Engine& engine, BotPolicy policy)
      : m_inner(inner), m_player(engine, policy), m_recorder(engine) {}

  bool pumpEvents(engine::Engine& engine) override {
    if (!m_inner.pumpEvents(engine) || m_recorder.runLost()) return false;
    m_player.beforeFrame();
    return true;
  }
  bool suspended() const override { return m_inner.suspended(); }
  void waitForEvents() override { m_inner.waitForEvents(); }
  double now() override { return m_inner.now(); }
  void present(engine::Engine& engine) override {
    m_inner.present(engine);
    m_recorder.afterFrame();
  }

  BotPolicy policy() const { return m_player.policy(); }
  const RunRecorder& recorder() const { return m_recorder; }

 private:
  engine::Host& m_inner;
  BotPlayer m_player;
  RunRecorder m_recorder;
};

}  // namespace app
