/*
 * Reads the saved switches afresh at each call and keeps no state; a value other than 1 counts as
 * off.
 */
#include "game/kit/FeedbackSound.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void playFeedback(engine::Prefs& prefs, const Ref<engine::AudioSource>& source, const engine::AudioClipRef& clip) {
  if (source && clip && progress::SavedProgress(prefs).soundKey() == 1) source->playOneShot(clip);
}

bool musicSwitchedOn(engine::Prefs& prefs) { return progress::SavedProgress(prefs).musicKey() == 1; }

}  // namespace game
