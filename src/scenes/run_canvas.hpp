#pragma once
// The canvas of a run: score, health bar, the fly, turbo and pause buttons, the pause menu, the losing panel
// with its double-reward offer, the continue offer, the ready countdown and the time-stop overlay. Components
// are wired to it by the run scene.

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
  engine::ui::Button* doubleReward = nullptr;       // the double-reward offer
  engine::GameObject* doubleRewardFailed = nullptr;  // its notice when no ad loads
  engine::GameObject* continueOffer = nullptr;      // shown first when the run is lost
  engine::ui::Text* continueTimer = nullptr;
  engine::ui::Button* watchToContinue = nullptr;
  engine::ui::Button* noThanks = nullptr;
  engine::GameObject* continueFailed = nullptr;     // its notice when no ad loads or shows
  engine::GameObject* readyCountdown = nullptr;  // shown after a continue; its animation ends the freeze
  engine::Animator* readyAnimator = nullptr;
  engine::Animator* spaceAnim = nullptr;         // the time-stop overlay
};

RunCanvas buildRunCanvas(engine::Engine& engine, bool portrait);

}  // namespace scenes
