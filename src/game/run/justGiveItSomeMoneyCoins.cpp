/*
 * Starting after another credit in the same run pays only newer gains.
 */
#include "game/run/justGiveItSomeMoneyCoins.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void justGiveItSomeMoneyCoins::start() { progress::SavedProgress(prefs()).creditTalliesToBalances(); }

}  // namespace game
