#pragma once
// Pins a UI element to a point in the 3D scene: after every update of the frame it moves to where the main
// camera sees its target (plus an offset in world units), and off the screen while the target is behind the
// camera or gone.

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class WorldLabel : public engine::Component {
 public:
  ObjectRef target;
  engine::Vec3 offset{0.0f};

  void lateUpdate() override;
  void start() override { lateUpdate(); }
};

}  // namespace game
