/*
 * Passes each turn to the inner screen first, then reports the resulting size or takes over the
 * recorded one.
 */
#include "app/replay_screen.hpp"

namespace app {

void RecordingScreen::setOrientation(engine::Orientation orientation) {
  m_inner->setOrientation(orientation);
  if (m_turned) m_turned(size());
}

void ReplayScreen::setOrientation(engine::Orientation orientation) {
  m_inner->setOrientation(orientation);
  m_orientation = orientation;
  if (const auto size = m_nextTurn ? m_nextTurn() : std::nullopt) m_size = *size;
}

}  // namespace app
