#pragma once
// Copies its target's depth every frame and keeps its own x and y.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class folowTheCube : public engine::Component {
 public:
  ObjectRef player;

  void update() override;
};

}  // namespace game
