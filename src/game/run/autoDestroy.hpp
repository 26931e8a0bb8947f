#pragma once
// Removes an object after one second of game time, turning it to face the main camera as it goes.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class autoDestroy : public engine::Component {
 public:
  ObjectRef destroyMe;

  void update() override;

 private:
  float timer = 1;
};

}  // namespace game
