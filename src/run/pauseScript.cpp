/*
 * Freezes and restores game time through the time scale, showing either the menu or the button; a
 * reference left unset is skipped.
 */
#include "run/pauseScript.hpp"

#include "platform/engine.hpp"

namespace game {

void pauseScript::Pause() {
  time().setTimeScale(0.0);
  if (pauseMenu) pauseMenu->setActive(true);
  if (pauseButton) pauseButton->setActive(false);
}

void pauseScript::Resume() {
  time().setTimeScale(1.0);
  if (pauseMenu) pauseMenu->setActive(false);
  if (pauseButton) pauseButton->setActive(true);
}

}  // namespace game
