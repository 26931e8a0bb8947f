#pragma once
// Follows only the height of a cloud, smoothed once per frame.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class cloudPower : public engine::Component {
 public:
  float smoothSpeed = 0;
  ObjectRef cloud;

  void update() override;
};

}  // namespace game
