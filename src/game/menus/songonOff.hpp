#pragma once
// Keeps a scene's music source in step with "musicKey" every frame: 1 switches it on, 0 (music held off while
// a rewarded ad plays) switches it off, and -1 leaves it as the settings switch left it.

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class songonOff : public engine::Component {
 public:
  Ref<engine::AudioSource> ad;

  void update() override;
};

}  // namespace game
