#pragma once
// The pause menu's way home: normal time, the fine physics step, what the run gained since its last credit
// paid, then the start menu.

#include "engine/component.hpp"

namespace game {

class homeButtonScript : public engine::Component {
 public:
  void backToHome();
};

}  // namespace game
