#pragma once
// Moves its object every frame by the named axes "Horizontal" and "Vertical" along its own x and z, one unit
// per frame at full deflection (the step is not scaled by frame time).

#include "engine/component.hpp"

namespace game {

class moving : public engine::Component {
 public:
  void update() override;
};

}  // namespace game
