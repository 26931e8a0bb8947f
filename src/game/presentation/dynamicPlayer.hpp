#pragma once
// Turns a flyer from its motion every physics step: it noses up while climbing and down while falling, 5
// degrees per unit of vertical speed up to 50, and the device's sideways tilt turns it up to 60 degrees either
// way; the rotation blends toward that pose by `dynamicSpeed` a step.

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class dynamicPlayer : public engine::Component {
 public:
  Ref<engine::Rigidbody> rb;
  float dynamicSpeed = 0;

  void fixedUpdate() override;

  // The pitch and yaw aimed at in the last step, in degrees.
  float pitch() const { return dynamicVectorUD.x; }
  float yaw() const { return toSide.y; }

 private:
  engine::Vec3 dynamicVectorUD{0.0f};
  engine::Vec3 mobileAce{0.0f};
  engine::Vec3 toSide{0.0f};
};

}  // namespace game
