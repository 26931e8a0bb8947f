#pragma once
// Trails its target every frame: moves a fraction of the way to the target plus an offset.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class folowPlayer : public engine::Component {
 public:
  float smoothSpeed = 0;
  ObjectRef player;
  engine::Vec3 offset{0.0f};

  void update() override;
};

}  // namespace game
