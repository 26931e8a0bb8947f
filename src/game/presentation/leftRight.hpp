#pragma once
// Pushes a body sideways by the device's tilt: while it tilts to the right, the body's velocity becomes the
// tilt times `speed` along x (and nothing along y and z); tilting left leaves the velocity as it was.

#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class leftRight : public engine::Component {
 public:
  Ref<engine::Rigidbody> rb;
  float speed = 0;

  void update() override;
  void fixedUpdate() override;

 private:
  float dirX = 0;
};

}  // namespace game
