/*
 * Ignores colliders without the gate tag. The pulse does not depend on the sound switch, only on
 * scorePulse being set.
 */
#include "presentation/GateFeedback.hpp"

#include "platform/collider.hpp"
#include "platform/game_object.hpp"
#include "presentation/FeedbackSound.hpp"

namespace game {

void GateFeedback::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("setARoad")) return;
  playFeedback(prefs(), sound, tickClip);
  if (scorePulse) scorePulse->play();
}

}  // namespace game
