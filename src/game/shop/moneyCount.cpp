/*
 * Copies the saved money balance into the label in the late update, and does nothing while no
 * label is set.
 */
#include "game/shop/moneyCount.hpp"

#include <string>

#include "game/progress/saved_progress.hpp"

namespace game {

void moneyCount::start() { lateUpdate(); }

void moneyCount::lateUpdate() {
  if (moneyText) moneyText->text = std::to_string(progress::SavedProgress(prefs()).moneyCost());
}

}  // namespace game
