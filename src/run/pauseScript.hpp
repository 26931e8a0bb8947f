#pragma once
// Pause and resume: stops or restores game time and swaps the pause menu with the pause button.

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class pauseScript : public engine::Component {
 public:
  ObjectRef pauseMenu;
  ObjectRef pauseButton;

  void Pause();
  void Resume();
};

}  // namespace game
