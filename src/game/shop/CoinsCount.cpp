/*
 * Copies the saved coin balance into the label on every update, and skips the work while no label
 * is set.
 */
#include "game/shop/CoinsCount.hpp"

#include <string>

#include "game/progress/saved_progress.hpp"

namespace game {

void CoinsCount::start() { update(); }

void CoinsCount::update() {
  if (coinsText) coinsText->text = std::to_string(progress::SavedProgress(prefs()).coinsCost());
}

}  // namespace game
