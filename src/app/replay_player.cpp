/*
 * Plays recorded frames back into the engine one by one. beforeFrame takes the next frame, sets
 * the screen's size, selects that frame's turns and feeds its input; each turn the run then makes
 * draws the next recorded size through the callback held by the wrapped screen. Before the first
 * frame the turns come from the recorded start.
 */
#include "app/replay_player.hpp"

#include "app/replay_state.hpp"
#include "engine/assert.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace app {

void ReplayPlayer::restoreSaves(engine::Prefs& prefs) const {
  for (const engine::PrefEntry& entry : m_replay.start.saved) {
    if (const auto* number = std::get_if<int32_t>(&entry.value)) {
      prefs.setInt(entry.key, *number);
    } else {
      prefs.setString(entry.key, std::get<std::string>(entry.value));
    }
  }
}

std::unique_ptr<engine::Screen> ReplayPlayer::wrapScreen(std::unique_ptr<engine::Screen> inner) {
  auto screen = std::make_unique<ReplayScreen>(std::move(inner), m_replay.start.screen, [this] { return nextTurn(); });
  // The caller owns the wrapper, so m_screen is valid only while that lives, and its callback
  // needs this player.
  m_screen = screen.get();
  return screen;
}

std::optional<ScreenSize> ReplayPlayer::nextTurn() {
  if (m_nextTurn < m_turns->size()) return (*m_turns)[m_nextTurn++];
  m_turnsRanOut = true;  // the run turned the screen more often than it did when it was recorded
  return std::nullopt;
}

void ReplayPlayer::beforeFrame(double& frameTime) {
  ENGINE_ASSERT(!finished(), "the loop asks for a frame left before it runs one");
  // m_next moves on before the frame runs, so finished() is already true during the last one.
  const ReplayFrame& frame = m_replay.frames[m_next++];
  if (frame.screen && m_screen) m_screen->setSize(*frame.screen);
  m_turns = &frame.turns;
  m_nextTurn = 0;
  auto& input = m_engine.service<engine::Input>();
  for (const engine::InputFeed& call : frame.inputs) input.feed(call);
  frameTime = frame.seconds;
}

std::string ReplayPlayer::difference() {
  std::string line = endDifference(m_replay.end, endOfRun(m_engine, framesPlayed()));
  if (m_turnsRanOut) line = (line.empty() ? "" : line + "; ") + "the screen turned more often than recorded";
  return line;
}

}  // namespace app
