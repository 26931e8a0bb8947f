#include "game/menus/SongPlayerAndStartPlaying.hpp"

namespace game {

void SongPlayerAndStartPlaying::song1() {
  x = 0;
  // Image x may be missing (an empty list): then only the others change.
  auto setImage = [this](size_t index, const engine::SpriteRef& sprite) {
    if (index < songListenTransition.size() && songListenTransition[index]) {
      songListenTransition[index]->sprite = sprite;
    }
  };
  if (iamStupdiBool == 1) {
    debugLog("First void");
    for (size_t i = 0; i < songListenTransition.size(); ++i) setImage(i, pauseImage);
    setImage(static_cast<size_t>(x), startImage);
  }
  if (iamStupdiBool == -1) {
    debugLog("Second void is working");
    setImage(static_cast<size_t>(x), pauseImage);
  }
  iamStupdiBool = -iamStupdiBool;
}

}  // namespace game
