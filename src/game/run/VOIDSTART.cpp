/*
 * Zeroes the tallies and their credited marks together, because a mark left from an earlier run
 * would make the next credit start from the wrong base.
 */
#include "game/run/VOIDSTART.hpp"

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void VOIDSTART::start() {
  progress::SavedProgress saved(prefs());
  saved.setCoinsInSingleGame(0);
  saved.setMoneyInSingleGame(0);
  saved.clearRunCredits();
  saved.setRunLost(false);
  if (auto* screen = engine().findService<engine::Screen>()) {
    screen->setOrientation(isPortait ? engine::Orientation::Portrait : engine::Orientation::LandscapeLeft);
  }
}

}  // namespace game
