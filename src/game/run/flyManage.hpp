#pragma once
// A button controller: while its buttons are held it pushes one body up and another sideways.

#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class flyManage : public engine::Component {
 public:
  Ref<engine::Rigidbody> player;
  Ref<engine::Rigidbody> rb;

  void update() override;
  void FlyTrue() { fly = true; }
  void FlyFalse() { fly = false; }
  void RightTrue() { right = true; }
  void RightFalse() { right = false; }
  void LeftTrue() { left = true; }
  void LeftFalse() { left = false; }

 private:
  bool fly = false;
  bool right = false;
  bool left = false;
};

}  // namespace game
