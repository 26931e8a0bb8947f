#pragma once
// Play and pause icons of a song list: every press of song1 alternates between showing the first song as
// playing (all others paused) and showing it paused. No sound is tied to it.

#include <vector>

#include "engine/component.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class SongPlayerAndStartPlaying : public engine::Component {
 public:
  std::vector<Ref<engine::ui::Image>> songListenTransition;
  engine::SpriteRef pauseImage;
  engine::SpriteRef startImage;

  void song1();

 private:
  int x = 0;
  int iamStupdiBool = 1;
};

}  // namespace game
