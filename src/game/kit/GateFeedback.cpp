/*
 * Trigger contacts are filtered by tag; the label pulses for a gate even when the sound switch
 * keeps the tick silent.
 */
#include "game/kit/GateFeedback.hpp"

#include "engine/collider.hpp"
#include "engine/game_object.hpp"
#include "game/kit/FeedbackSound.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void GateFeedback::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(tags::kSetARoad)) return;
  playFeedback(prefs(), sound, tickClip);
  if (scorePulse) scorePulse->play();
}

}  // namespace game
