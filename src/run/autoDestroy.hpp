#pragma once
// Removes an object after one second of game time, turning it to face the main camera as it goes.

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class autoDestroy : public engine::Component {
 public:
  ObjectRef destroyMe;

  void update() override;

 private:
  float timer = 1;
};

}  // namespace game
