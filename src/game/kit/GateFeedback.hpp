#pragma once
// Answers every gate passed: a soft tick (with sound on) and a pulse of the score label. Sits on the object
// that meets the road gates (tag "setARoad"), beside the track generator that scores them.

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "game/kit/Flourish.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class GateFeedback : public engine::Component {
 public:
  Ref<engine::AudioSource> sound;
  engine::AudioClipRef tickClip;
  Ref<Flourish> scorePulse;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
