#pragma once
// Holds an animator still while the player asks for reduced motion ("reduceMotionKey"): its clip stops where it
// is and plays on at its own speed once the setting is off again. The setting is read every frame because the
// menu can switch it while the animation runs. Touches only the animator's speed, never whether it is enabled,
// so a decoration that plays only now and then keeps that choice.

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class StillWhenMotionReduced : public engine::Component {
 public:
  Ref<engine::Animator> animator;  // its own object's when unset

  void start() override;
  void update() override;

 private:
  float m_speed = 1.0f;  // the animator's speed as built
};

}  // namespace game
