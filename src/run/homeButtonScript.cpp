/*
 * Ends a run by resetting the time settings and crediting the tallies before it asks for the start
 * menu.
 */
#include "run/homeButtonScript.hpp"

#include "platform/engine.hpp"
#include "progress/saved_progress.hpp"

namespace game {

void homeButtonScript::backToHome() {
  // Undoes the zero scale that pauseScript::Pause() sets.
  time().setTimeScale(1.0);
  time().setFixedDeltaTime(0.002);
  progress::SavedProgress(prefs()).creditTalliesToBalances();
  engine().loadScene("startMenu");
}

}  // namespace game
