/*
 * Plays the effect clip once, but only when the saved sound key is exactly 1 and a source is set.
 */
#include "menus/audioScript.hpp"

#include "progress/saved_progress.hpp"

namespace game {

void audioScript::playEffect() {
  if (progress::SavedProgress(prefs()).soundKey() == 1 && audioPlayer) audioPlayer->playOneShot(fx);
}

}  // namespace game
