/*
 * Reads the saved sound setting at each call, so a changed switch applies to the next click.
 */
#include "game/menus/audioScript.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void audioScript::playEffect() {
  if (progress::SavedProgress(prefs()).soundKey() == 1 && audioPlayer) audioPlayer->playOneShot(fx);
}

}  // namespace game
