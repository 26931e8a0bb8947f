#pragma once
// Copies the height of an animated object every physics step.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class upDown : public engine::Component {
 public:
  ObjectRef upDownAnim;

  void fixedUpdate() override;
};

}  // namespace game
