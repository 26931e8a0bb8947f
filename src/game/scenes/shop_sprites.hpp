#pragma once
// The shop's own button and tab looks, painted in code and nine-sliced so they stretch to any size. They carry
// their colours (tint them white): the tabs' selected and unselected looks, and the plain and chosen looks of
// the "Wear" buttons (the chosen one is gold).

#include "engine/sprite.hpp"

namespace scenes {

struct ShopSprites {
  engine::SpriteRef tabOn, tabOff;
  engine::SpriteRef wear, worn;
  engine::SpriteRef card, shelf;
};

ShopSprites makeShopSprites();

}  // namespace scenes
