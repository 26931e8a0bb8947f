#pragma once
// Adds its target's depth to its own every frame, so it runs ahead while the target is away from z = 0.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class rightPosing : public engine::Component {
 public:
  ObjectRef player;

  void update() override;
 private:
  engine::Vec3 theSettingPose{0.0f};
};

}  // namespace game
