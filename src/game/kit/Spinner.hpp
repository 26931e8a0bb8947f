#pragma once
// Turns its object about one of its own axes at a steady rate of game time: coins, fans and clocks.

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace game {

class Spinner : public engine::Component {
 public:
  engine::Vec3 degreesPerSecond{0.0f, 90.0f, 0.0f};

  void update() override;
};

}  // namespace game
