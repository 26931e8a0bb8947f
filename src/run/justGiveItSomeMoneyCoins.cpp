/*
 * Credits the run's tallies to the saved balances as soon as the component starts.
 */
#include "run/justGiveItSomeMoneyCoins.hpp"

#include "progress/saved_progress.hpp"

namespace game {

void justGiveItSomeMoneyCoins::start() { progress::SavedProgress(prefs()).creditTalliesToBalances(); }

}  // namespace game
