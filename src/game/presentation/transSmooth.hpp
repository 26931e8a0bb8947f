#pragma once
// A camera rig run every physics step: keeps the exact depth of its target plus an offset, smooths x and y,
// and looks at the target.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class transSmooth : public engine::Component {
 public:
  float smoothSpeed = 0;
  ObjectRef player;
  engine::Vec3 offset{0.0f};

  void fixedUpdate() override;
};

}  // namespace game
