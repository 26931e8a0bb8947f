#pragma once
// Removes an object after a count of frames: each frame takes one physics step length off the count, so the
// lifetime is 2 / step length frames, whatever the frame time.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class destroyMySelf : public engine::Component {
 public:
  ObjectRef destroyMe;

  void update() override;

 private:
  float timer = 2;
};

}  // namespace game
