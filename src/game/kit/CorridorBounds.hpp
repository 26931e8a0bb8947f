#pragma once
// Keeps a flyer between the border walls. The flight controller moves it sideways through its transform,
// which the physics world takes as a jump: held against a wall it would sink into it and come out on the far
// side. Each physics step this holds it where it just touches the wall (within the contact distance), so the
// wall is felt once per touch and never crossed. It corrects the move that `mover` made in the same step, so
// it is added after its mover and gets its physics step later (start checks the order).

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class CorridorBounds : public engine::Component {
 public:
  float halfWidth = 13;          // the inner faces of the walls are at x = -halfWidth and +halfWidth
  float radius = 0.9f;           // half the flyer's width
  Ref<engine::Component> mover;  // what moves the flyer sideways each physics step (the flight controller)

  void start() override;
  void fixedUpdate() override;
};

}  // namespace game
