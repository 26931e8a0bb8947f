#pragma once
// Shakes its object for a while after a hit (the animator's bool "shake"), and may remove what hit it,
// border and tutorial walls excepted.

#include <string>

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class shake : public engine::Component {
 public:
  bool shaking = false;
  Ref<engine::Animator> anim;
  float restTimer = 0.5f;
  std::string tagName;
  bool destroy = false;

  void start() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& c) override;

  void IsShake();
  void IsNotShake();
  void CantDestroy() { destroy = false; }
  void CanDestroy() { destroy = true; }

 private:
  float timer = 0;
};

}  // namespace game
