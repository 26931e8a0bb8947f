#include "game/run/pauseScript.hpp"

#include "engine/engine.hpp"

namespace game {

void pauseScript::Pause() {
  time().setTimeScale(0.0);
  // It runs on real time: left going, its end would start the game under the pause menu.
  if (readyCountdown) readyCountdown->speed = 0.0f;
  if (pauseMenu) pauseMenu->setActive(true);
  if (pauseButton) pauseButton->setActive(false);
}

void pauseScript::Resume() {
  const bool counting = readyCountdown && readyCountdown->gameObject().activeInHierarchy();
  if (readyCountdown) readyCountdown->speed = 1.0f;
  // During the countdown time stays frozen until it ends.
  time().setTimeScale(counting ? 0.0 : 1.0);
  if (pauseMenu) pauseMenu->setActive(false);
  if (pauseButton) pauseButton->setActive(true);
}

}  // namespace game
