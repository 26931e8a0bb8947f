#pragma once
// Answers every gate passed: a soft tick (with sound on) and a pulse of the score label. Sits on the object
// that meets the road gates (tag "setARoad"), beside the track generator that scores them.

#include "platform/animator.hpp"
#include "platform/audio.hpp"
#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class GateFeedback : public engine::Component {
 public:
  Ref<engine::AudioSource> sound;
  engine::AudioClipRef tickClip;
  Ref<engine::Animator> scorePulse;  // takes the trigger "pulse"

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
