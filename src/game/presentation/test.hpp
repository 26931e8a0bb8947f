#pragma once
// Pushes a body forward while exactly one finger touches the screen and back while exactly two do, and says
// which on the debug log; three or more fingers do nothing.

#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class test : public engine::Component {
 public:
  Ref<engine::Rigidbody> rb;

  void update() override;
};

}  // namespace game
