#pragma once
// The pause menu's way home: normal time, the fine physics step, the run credited, then the start menu.

#include "platform/component.hpp"

namespace game {

class homeButtonScript : public engine::Component {
 public:
  void backToHome();
};

}  // namespace game
