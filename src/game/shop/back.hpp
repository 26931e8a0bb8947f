#pragma once
// A control that closes one panel and opens another (the shop's not-enough notice closes this way).

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class back : public engine::Component {
 public:
  ObjectRef hidePanel;
  ObjectRef showPanle;

  void Back();
};

}  // namespace game
