#pragma once
// The shop's canvas: the top bar (back button, title, wallet), the shelf with four tabs (skins, wings, tails and
// the free rewards), a snapping strip of item pages per kind with one card per item (its icon, name, buy button
// with the price and "Wear" button), the caption of the stage and the not-enough notice. Portrait puts the stage
// above the shelf, landscape beside it. The shop scene wires the components to it.

#include <array>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scrollbar.hpp"
#include "game/vocab/item_kinds.hpp"
#include "game/scenes/shop_sprites.hpp"

namespace scenes {

struct ShopCard {
  progress::ShopItem offer;
  engine::GameObject* card = nullptr;     // named "Skins", "Wings" or "Tails"
  engine::ui::Button* preview = nullptr;  // "Preview<i>": the icon, which tries the item on
  engine::ui::Image* icon = nullptr;
  engine::ui::Button* buy = nullptr;   // "Buy<i>", only for items that are sold
  engine::ui::Text* price = nullptr;   // the buy button's price label
  engine::ui::Button* wear = nullptr;  // "Select<i>", hidden while a sold item is not owned
  engine::ui::Text* wearLabel = nullptr;
  engine::GameObject* wearCheck = nullptr;  // shown on the button of the item worn
};

struct ShopShelf {
  engine::GameObject* page = nullptr;   // the tab's page
  engine::GameObject* strip = nullptr;  // the scrolled content whose children are the item pages
  engine::ui::Scrollbar* bar = nullptr;
  std::vector<ShopCard> cards;  // in selection-index order
};

// Where the stage is, in fractions of the screen from its top-left corner.
struct StageArea {
  engine::Vec2 centre{0.5f};
  engine::Vec2 size{1.0f};
};

struct ShopCanvas {
  ShopSprites sprites;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* shop = nullptr;  // everything but the notice
  engine::ui::Button* back = nullptr;
  engine::ui::Text* coins = nullptr;
  engine::ui::Text* money = nullptr;
  std::array<engine::ui::Button*, 4> tabs{};
  std::array<engine::ui::Image*, 4> tabImages{};
  std::array<engine::GameObject*, 4> pages{};
  std::array<ShopShelf, 3> shelves;  // a kind's at the place of its tab
  ShopShelf& shelf(progress::ItemKind kind) {
    return shelves.at(static_cast<size_t>(progress::kindInfo(kind).shopTab));
  }
  engine::GameObject* watchAdSpot = nullptr;
  engine::GameObject* captionPanel = nullptr;
  engine::ui::Text* caption = nullptr;
  engine::GameObject* notEnough = nullptr;
  engine::ui::Button* notEnoughClose = nullptr;
  engine::ui::Button* notEnoughGetMore = nullptr;
  StageArea stage;
};

ShopCanvas buildShopCanvas(engine::Engine& engine, bool portrait);

}  // namespace scenes
