#pragma once
// A control that opens a panel.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class showpanel : public engine::Component {
 public:
  ObjectRef panelToShow;

  void ShowPanel();
};

}  // namespace game
