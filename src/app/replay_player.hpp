#pragma once
// --replay FILE: plays a recording back. The run starts from the recorded seed, scene and saved progress;
// before each frame the recorded input is fed to the input service (the window's own input is not listened
// to) and the frame gets its recorded length; the screen reports the recorded sizes. Once every frame has
// run, the end is held against the recorded one.
//
// Use: construct, restore the saves on the engine, wrapScreen when the services are installed, then run the
// loop with it; finished() and difference() tell how it went.

#include <memory>
#include <optional>
#include <string>

#include "app/main_loop.hpp"
#include "app/replay_file.hpp"
#include "app/replay_screen.hpp"

namespace engine {
class Engine;
class Prefs;
}  // namespace engine

namespace app {

class ReplayPlayer final : public FrameObserver {
 public:
  ReplayPlayer(Replay replay, engine::Engine& engine) : m_replay(std::move(replay)), m_engine(engine) {}

  const ReplayStart& start() const { return m_replay.start; }
  // Puts the recorded saved progress in `prefs` (in memory: a replay saves nothing).
  void restoreSaves(engine::Prefs& prefs) const;
  std::unique_ptr<engine::Screen> wrapScreen(std::unique_ptr<engine::Screen> inner);

  bool frameLeft() const override { return !finished(); }
  void beforeFrame(double& frameTime) override;
  void afterFrame(double) override {}

  int64_t framesPlayed() const { return static_cast<int64_t>(m_next); }
  int64_t framesRecorded() const { return static_cast<int64_t>(m_replay.frames.size()); }
  // Every recorded frame has run.
  bool finished() const { return m_next == m_replay.frames.size(); }
  // Once finished: empty when the run ended as recorded, otherwise what differs.
  std::string difference();

 private:
  std::optional<ScreenSize> nextTurn();

  Replay m_replay;
  engine::Engine& m_engine;
  ReplayScreen* m_screen = nullptr;
  size_t m_next = 0;
  // The turns of the frame being played (of the start, before the first frame).
  const std::vector<ScreenSize>* m_turns = &m_replay.start.turns;
  size_t m_nextTurn = 0;
  bool m_turnsRanOut = false;
};

}  // namespace app
