/*
 * Counts down in unscaled time and lowers the saved counter whenever the timer runs out: 80, 70,
 * 60 and so on.
 */
#include "game/menus/startingThings.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

namespace {
constexpr float kPeriod = 100.0f;
constexpr int kStart = 80;
constexpr int kStep = 10;
}  // namespace

void startingThings::start() { progress::SavedProgress(prefs()).setRlAnimPossible(kStart); }

void startingThings::update() {
  animPossibleTimer -= static_cast<float>(time().unscaledDeltaTime());
  if (animPossibleTimer > 0.0f) return;
  progress::SavedProgress saved(prefs());
  saved.setRlAnimPossible(progress::SavedProgress::saturatingAdd(saved.rlAnimPossible(), -kStep));
  // Assigned rather than added, so even a very long frame costs a single step.
  animPossibleTimer = kPeriod;
}

}  // namespace game
