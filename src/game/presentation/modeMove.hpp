#pragma once
// Lifts its own body while exactly one finger touches the screen and pushes it down while none does; with two
// or more fingers it does nothing.

#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class modeMove : public engine::Component {
 public:
  void start() override;
  void update() override;

 private:
  Ref<engine::Rigidbody> rb;
};

}  // namespace game
