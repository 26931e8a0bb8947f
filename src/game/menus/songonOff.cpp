/*
 * Polls the saved key, so a change made elsewhere reaches the source without any notification.
 */
#include "game/menus/songonOff.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void songonOff::update() {
  const progress::SavedProgress saved(prefs());
  if (saved.musicKey() == 1 && ad) ad->setEnabled(true);
  if (saved.musicKey() == 0 && ad) ad->setEnabled(false);
}

}  // namespace game
