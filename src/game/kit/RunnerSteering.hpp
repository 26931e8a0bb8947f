#pragma once
// Steers the first mode's runner sideways every physics step: the device's tilt (← → or A D on a keyboard),
// or a held pointer or finger, which steers toward its side of the screen, the farther from the middle the
// harder. A press that lands on the UI steers nothing.

#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class RunnerSteering : public engine::Component {
 public:
  Ref<engine::Rigidbody> body;
  float sideSpeed = 6;  // units per second at full steer

  void fixedUpdate() override;

  // -1 (full left) to 1 (full right), from the input of this moment.
  float steer() const;
};

}  // namespace game
