#pragma once
// Keeps a flyer between the border walls. The flight controller moves it sideways through its transform,
// which the physics world takes as a jump: held against a wall it would sink into it and come out on the far
// side. Each physics step this holds it where it just touches the wall (within the contact distance), so the
// wall is felt once per touch and never crossed.

#include "engine/component.hpp"

namespace game {

class CorridorBounds : public engine::Component {
 public:
  float halfWidth = 13;   // the inner faces of the walls are at x = -halfWidth and +halfWidth
  float radius = 0.9f;    // half the flyer's width

  void fixedUpdate() override;
};

}  // namespace game
