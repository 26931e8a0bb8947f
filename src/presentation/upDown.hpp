#pragma once
// Copies the height of an animated object every physics step.

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class upDown : public engine::Component {
 public:
  ObjectRef upDownAnim;

  void fixedUpdate() override;
};

}  // namespace game
