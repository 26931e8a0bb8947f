/*
 * Builds a caption, two reward buttons and a hidden notice under one root object, then ties them
 * to a single script component on that root. The script is added last because it is handed the
 * notice, and the buttons' click lists are bound to the script. The returned struct holds plain
 * pointers to what was built, so it keeps none of it alive.
 */
#include "game/scenes/watch_ad_buttons.hpp"

#include <string>

#include "game/ads/watchAdsScript.hpp"
#include "game/assets/sprite_library.hpp"
#include "engine/action.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_builder.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::ElementDef;

constexpr Color kWhite{1, 1, 1, 1};

// A button with a play mark, the amount and the currency's icon: "▶ +100 (coin)".
engine::ui::Button& rewardButton(GameObject& row, const char* name, float x, const char* amount, const char* icon,
                                 Color color) {
  engine::Engine& engine = row.engine();
  engine::ui::ButtonLook look;
  look.color = color;
  look.fontSize = 28;
  // The button's own caption stays empty because the amount is a separate text between two images.
  // Across the 170 units the mark covers 11 to 37, the label 39 to 123 and the icon 125 to 159, so
  // a longer amount or a larger font needs new offsets.
  engine::ui::Button& button = engine::ui::addButton(row, ElementDef::at(name, {x, 0}, {170, 64}), "", look);
  GameObject& object = button.gameObject();
  // The images ignore raycasts so that a press on them reaches the button.
  engine::ui::addImage(object, ElementDef::at("AdMark", {24, 0}, {26, 26}, {0, 0.5f}), kWhite, assets::librarySprite(engine, "play"))
      .raycastTarget = false;
  auto& label = engine::ui::addText(object, ElementDef::at("Label", {-4, 0}, {84, 48}), amount, 28, kWhite);
  label.bold = true;
  engine::ui::addImage(object, ElementDef::at("Icon", {-28, 0}, {34, 34}, {1, 0.5f}), kWhite, assets::librarySprite(engine, icon))
      .raycastTarget = false;
  return button;
}

}  // namespace

WatchAdButtons addWatchAdButtons(GameObject& parent, bool isShop, Vec2 position, Vec2 anchor) {
  engine::Engine& engine = parent.engine();
  engine::Engine::BuildScope scope(engine);
  WatchAdButtons made;
  GameObject& root = engine::ui::addElement(parent, ElementDef::at("WatchAdRewards", position, {360, 120}, anchor))
                         .gameObject();
  made.root = &root;
  engine::ui::addText(root, ElementDef::at("WatchAdCaption", {0, 44}, {360, 28}), "Watch an ad for a gift", 20,
                      Color{0.85f, 0.9f, 1.0f, 1});
  // Buttons 170 wide centred at -92 and 92 span -177 to -7 and 7 to 177, which leaves a gap of 14
  // and fits the root's 360. The amounts are only text here: nothing passes them to the script.
  made.coins = &rewardButton(root, "WatchAdForCoins", -92, "+100", "coin", Color{0.95f, 0.62f, 0.12f, 1});
  made.money = &rewardButton(root, "WatchAdForMoney", 92, "+10", "gem", Color{0.18f, 0.62f, 0.45f, 1});
  auto& failed = engine::ui::addText(root, ElementDef::at("WatchAdFailed", {0, -48}, {360, 26}),
                                     "No ad is ready right now", 19, Color{1.0f, 0.55f, 0.5f, 1});
  failed.gameObject().setActive(false);
  made.failed = &failed.gameObject();

  auto& script = root.addComponent<game::watchAdsScript>();
  script.isShop = isShop;
  script.faildToLoad = failed.gameObject();
  made.coins->onClick.add(engine::bindAction(script, &game::watchAdsScript::Coins));
  made.money->onClick.add(engine::bindAction(script, &game::watchAdsScript::Money));
  made.script = &script;
  return made;
}

}  // namespace scenes
