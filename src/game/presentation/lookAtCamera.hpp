#pragma once
// Keeps its object turned towards the main camera.

#include "engine/component.hpp"

namespace game {

class lookAtCamera : public engine::Component {
 public:
  void update() override;
};

}  // namespace game
