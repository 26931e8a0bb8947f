/*
 * Zeroes both tallies and then clears the run credits, all through one SavedProgress.
 */
#include "game/run/startingTheGameThingsss.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void startingTheGameThingsss::start() {
  progress::SavedProgress saved(prefs());
  saved.setMoneyInSingleGame(0);
  saved.setCoinsInSingleGame(0);
  saved.clearRunCredits();
}

}  // namespace game
