/*
 * Paints six 64-pixel looks in code and returns them as nine-sliced sprites. makeShopSprites
 * supplies names and colours; rounded lays down the lip, the shaded face and, if its alpha is
 * above zero, a rim. That order matters, since each layer covers part of the one before.
 */
#include "game/scenes/shop_sprites.hpp"

#include "game/assets/cosmetic_art.hpp"

namespace scenes {

namespace {

using assets::art::boxShape;
using assets::art::paint;
using assets::art::paintVertical;
using engine::Color;
using engine::Vec2;

constexpr int kSize = 64;
constexpr float kRadius = 16;

engine::SpriteRef rounded(const char* name, Color top, Color bottom, Color rim) {
  assets::SpritePainter painter(kSize, kSize);
  const Vec2 centre(kSize / 2.0f);
  const Vec2 half(kSize / 2.0f - 1.0f);
  // A darker lip below gives the shape a pressable edge.
  paint(painter, boxShape(centre + Vec2(0, 1.5f), half - Vec2(0, 1.5f), kRadius), assets::art::shade(bottom, 0.7f));
  // The face ends at y 31 + 29 = 60 and the lip at 33.5 + 29.5 = 63, so 3 pixels of lip show below
  // it.
  paintVertical(painter, boxShape(centre - Vec2(0, 1.0f), half - Vec2(0, 2.0f), kRadius), top, bottom);
  if (rim.a > 0)
    paint(painter, assets::art::border(boxShape(centre - Vec2(0, 1.0f), half - Vec2(1.5f, 3.0f), kRadius - 1), 1.2f),
          rim);
  // The slice border of 18 holds a whole corner, 1 pixel of margin plus the radius of 16, and
  // leaves 64 - 36 = 28 pixels to stretch.
  return engine::makeSprite(name, painter.finish(), engine::Vec4(kRadius + 2));
}

}  // namespace

ShopSprites makeShopSprites() {
  ShopSprites s;
  s.tabOn = rounded("tabOn", {1.0f, 0.86f, 0.38f, 1}, {0.98f, 0.62f, 0.16f, 1}, {1, 1, 1, 0.55f});
  s.tabOff = rounded("tabOff", {0.27f, 0.34f, 0.56f, 1}, {0.19f, 0.24f, 0.42f, 1}, {1, 1, 1, 0.12f});
  s.wear = rounded("wear", {0.36f, 0.7f, 1.0f, 1}, {0.2f, 0.5f, 0.92f, 1}, {1, 1, 1, 0.25f});
  s.worn = rounded("worn", {1.0f, 0.86f, 0.38f, 1}, {0.96f, 0.6f, 0.12f, 1}, {1, 1, 1, 0.7f});
  s.card = rounded("card", {0.22f, 0.28f, 0.48f, 1}, {0.15f, 0.19f, 0.35f, 1}, {1, 1, 1, 0.1f});
  s.shelf = rounded("shelf", {0.12f, 0.16f, 0.3f, 0.97f}, {0.07f, 0.09f, 0.19f, 0.97f}, {1, 1, 1, 0.08f});
  return s;
}

}  // namespace scenes
