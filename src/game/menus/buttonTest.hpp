#pragma once
// A button that proves it works: it writes "Button is work!" to the debug log.

#include "engine/component.hpp"

namespace game {

class buttonTest : public engine::Component {
 public:
  void WriteConsole();
};

}  // namespace game
