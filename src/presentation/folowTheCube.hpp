#pragma once
// Copies its target's depth every frame and keeps its own x and y.

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class folowTheCube : public engine::Component {
 public:
  ObjectRef player;

  void update() override;
};

}  // namespace game
