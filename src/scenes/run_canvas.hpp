#pragma once
// The canvas of a run: score, health bar, the fly, turbo and pause buttons, the pause menu, the losing panel,
// the ready countdown and the time-stop overlay. Components are wired to it by the run scene.

#include "platform/animator.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"

namespace scenes {

struct RunCanvas {
  engine::GameObject* canvas = nullptr;
  engine::ui::Text* score = nullptr;
  engine::GameObject* healthBar = nullptr;  // parent of the hearts
  engine::GameObject* controls = nullptr;   // fly, turbo and pause, switched off when the run is lost
  engine::ui::Button* fly = nullptr;
  engine::ui::Button* turbo = nullptr;
  engine::GameObject* turboRest = nullptr;
  engine::GameObject* turboPressed = nullptr;
  engine::ui::Button* pause = nullptr;
  engine::GameObject* pauseMenu = nullptr;
  engine::ui::Button* resume = nullptr;
  engine::ui::Button* pauseHome = nullptr;
  engine::GameObject* losingPanel = nullptr;
  engine::ui::Text* endScore = nullptr;
  engine::ui::Text* endCoins = nullptr;
  engine::ui::Text* endMoney = nullptr;
  engine::ui::Button* restart = nullptr;
  engine::ui::Button* losingHome = nullptr;
  engine::GameObject* readyCountdown = nullptr;  // shown after a continue; its animation ends the freeze
  engine::Animator* readyAnimator = nullptr;
  engine::Animator* spaceAnim = nullptr;         // the time-stop overlay
};

RunCanvas buildRunCanvas(engine::Engine& engine, bool portrait);

}  // namespace scenes
