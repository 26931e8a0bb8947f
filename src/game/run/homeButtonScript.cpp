/*
 * Time is restored first, since a pause leaves its scale at 0, and the balances are paid before
 * the scene changes.
 */
#include "game/run/homeButtonScript.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void homeButtonScript::backToHome() {
  time().setTimeScale(1.0);
  time().setFixedDeltaTime(0.002);
  progress::SavedProgress(prefs()).creditTalliesToBalances();
  engine().loadScene("startMenu");
}

}  // namespace game
