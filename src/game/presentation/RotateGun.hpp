#pragma once
// Turns a gun model toward the point its grappling hook pulls toward, and back to its parent's orientation
// while the hook is not grappling, a share of the way each frame (frame time x rotationSpeed).

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "game/kit/GrapplingHook.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class RotateGun : public engine::Component {
 public:
  Ref<GrapplingHook> grappling;

  void update() override;

 private:
  engine::Quat desiredRotation = engine::kIdentity;
  float rotationSpeed = 5;
};

}  // namespace game
