#pragma once
// The canvas of a run, in the menu's style: score and hearts across the top, round thumb buttons for fly and
// turbo in the bottom corners (clear of the banner strip), the pause button, the pause menu, the losing panel
// with its double-reward offer, the continue offer, the ready countdown and the time-stop overlay; and the
// looks that answer the run's events: the red flash of a hit, the pulse of the score, the pops of pickups, the
// golden-mode banners and sky tint, the last-life mark. Components are wired to it by the run scene.

#include "engine/animator.hpp"
#include "engine/game_object.hpp"
#include "engine/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/kit/Flourish.hpp"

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
  engine::GameObject* newBest = nullptr;  // the "New best!" sticker, hidden until a run beats the best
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

  // Feedback looks.
  game::Flourish* hitFlash = nullptr;        // red at the screen's edges
  game::Flourish* scorePulse = nullptr;      // the score swells and glows
  engine::GameObject* pops = nullptr;        // where the pickups' pops are shown (the canvas itself)
  engine::TemplateRef coinPop, moneyPop;     // "+10", "+1"
  game::Flourish* goldenBanner = nullptr;
  game::Flourish* endBanner = nullptr;
  engine::ui::Text* endBannerText = nullptr;
  engine::ui::Image* skyTint = nullptr;      // the golden veil over the sky
  engine::GameObject* lastLife = nullptr;    // the mark shown in place of the hearts on the last life
};

RunCanvas buildRunCanvas(engine::Engine& engine, bool portrait);

}  // namespace scenes
