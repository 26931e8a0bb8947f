#pragma once
// A menu decoration whose animation plays in one scene load out of six: at start it draws a number in [0, 6)
// and enables the animator on its own object only for a 5.

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class movememingTraingle : public engine::Component {
 public:
  void start() override;

 private:
  int posibble = 0;
  Ref<engine::Animator> animator;
};

}  // namespace game
