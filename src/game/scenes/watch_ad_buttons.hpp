#pragma once
// The "watch an ad for 100 coins / 10 money" buttons of the start menu and the shop: a row of two buttons and
// the notice shown when no ad can be had, under one object that carries their watchAdsScript.
//
//   WatchAdRewards                  (watchAdsScript; isShop picks the shop's or the menu's ad unit)
//     WatchAdForCoins, WatchAdForMoney   buttons bound to Coins and Money
//     WatchAdFailed                 the notice, hidden until an ad fails to load or to show

#include "engine/math.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {
class watchAdsScript;
}

namespace scenes {

struct WatchAdButtons {
  engine::GameObject* root = nullptr;
  engine::ui::Button* coins = nullptr;
  engine::ui::Button* money = nullptr;
  engine::GameObject* failed = nullptr;
  game::watchAdsScript* script = nullptr;
};

// Builds the buttons under `parent` (a canvas or an element of one), centred at `position` from `anchor` of the
// parent, 360 x 120 canvas units in all.
WatchAdButtons addWatchAdButtons(engine::GameObject& parent, bool isShop, engine::Vec2 position = {0.0f, 0.0f},
                                 engine::Vec2 anchor = engine::Vec2(0.5f));

}  // namespace scenes
