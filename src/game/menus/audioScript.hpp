#pragma once
// The click effect of the menus: played once on its source when "soundKey" reads 1, silent otherwise.

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class audioScript : public engine::Component {
 public:
  Ref<engine::AudioSource> audioPlayer;
  engine::AudioClipRef fx;

  void playEffect();
};

}  // namespace game
