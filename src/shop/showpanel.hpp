#pragma once
// A control that opens a panel.

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class showpanel : public engine::Component {
 public:
  ObjectRef panelToShow;

  void ShowPanel();
};

}  // namespace game
