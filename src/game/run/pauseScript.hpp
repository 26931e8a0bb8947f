#pragma once
// Pause and resume: stops or restores game time and swaps the pause menu with the pause button. The ready
// countdown of a continue stands still while paused, and a resume during it gives back frozen time, which the
// countdown's end lets run.

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class pauseScript : public engine::Component {
 public:
  ObjectRef pauseMenu;
  ObjectRef pauseButton;
  Ref<engine::Animator> readyCountdown;

  void Pause();
  void Resume();
};

}  // namespace game
