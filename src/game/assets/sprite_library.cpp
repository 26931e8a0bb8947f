/*
 * Paints the interface's pictures in code, by name, and keeps each one after its first request. A
 * request goes from librarySprite, which looks up the installed service, to SpriteLibrary::get,
 * which searches the sprites already made, and from there to the free makeSprite, a chain of name
 * tests that paints the picture itself or through a helper. Shapes are distance functions,
 * negative inside, in pixels with y running down. The list in names() is separate from the chain,
 * so a new picture has to be entered in both.
 */
#include "game/assets/sprite_library.hpp"

#include <algorithm>
#include <cmath>

#include "game/assets/sprite_painter.hpp"
#include "engine/engine.hpp"

namespace assets {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr int kIcon = 96;  // icons are painted at twice their usual size on screen, for sharp scaling

// The shape keeps one pixel clear of the image's edge, so a corner's curve ends 1 + 18 = 19 pixels
// in; the 22 handed over with the image takes in the whole corner.
engine::SpriteRef frame(const char* name, bool outline, bool shade) {
  constexpr int size = 64, radius = 18;
  SpritePainter painter(size, size);
  const Vec2 centre(size / 2.0f);
  const Vec2 half(size / 2.0f - 1.0f);
  if (shade) {
    // A slightly darker lower lip gives buttons a pressable look under any tint.
    painter.fill(roundedBox(centre + Vec2(0, 1.5f), half - Vec2(0, 1.5f), radius), Color{0.72f, 0.72f, 0.76f, 1});
    // Painted second, so it covers all of the lip but its bottom: the lip spans y 4 to 63 and this
    // face y 1 to 60, which leaves three darker pixels showing below.
    painter.fillVertical(roundedBox(centre - Vec2(0, 1.5f), half - Vec2(0, 1.5f), radius), kWhite,
                         Color{0.9f, 0.9f, 0.93f, 1});
  } else {
    painter.fill(roundedBox(centre, half, radius), kWhite);
  }
  // The inner box is 3 pixels smaller on each side and its radius is 3 less (15), so both corners
  // share a centre and the line keeps an even width around them.
  if (outline) painter.fill(subtract(roundedBox(centre, half, radius), roundedBox(centre, half - Vec2(3), radius - 3)),
                            Color{0.8f, 0.8f, 0.84f, 1});
  return engine::makeSprite(name, painter.finish(), engine::Vec4(radius + 4.0f));
}

// One shape in plain white, so that a tint alone decides its colour. Pictures with colours of
// their own are painted in makeSprite instead.
engine::SpriteRef icon(const char* name, const Distance& shape) {
  SpritePainter painter(kIcon, kIcon);
  painter.fill(shape, kWhite);
  return engine::makeSprite(name, painter.finish());
}

// A white image whose alpha is `alpha(u, v)`, u and v running from 0 to 1 across and down.
template <class Alpha>
engine::SpriteRef veil(const char* name, int width, int height, Alpha alpha) {
  engine::Image image;
  image.width = width;
  image.height = height;
  // Fills all four channels with 255; the loop then overwrites only the fourth, the alpha, so the
  // colour stays white.
  image.rgba.assign(static_cast<size_t>(width * height * 4), 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The half pixel samples at pixel centres: at a width of 128, u runs from 1/256 to 255/256
      // and never reaches 0 or 1.
      const float a = alpha((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                            (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
      image.rgba[static_cast<size_t>((y * width + x) * 4 + 3)] =
          static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    }
  }
  return engine::makeSprite(name, std::move(image));
}

// A shape that is -1 everywhere counts as inside at every point, so the whole image is filled.
// Four pixels of width are enough because the colour changes only downwards.
engine::SpriteRef gradient(const char* name, Color top, Color bottom) {
  SpritePainter painter(4, 256);
  painter.fillVertical([](Vec2) { return -1.0f; }, top, bottom);
  return engine::makeSprite(name, painter.finish());
}

}  // namespace

const std::vector<std::string>& SpriteLibrary::names() {
  static const std::vector<std::string> list = {
      "frame", "button", "panel", "circle", "ring", "glow", "heart", "coin", "star", "gem", "play", "pause",
      "close", "check", "arrowLeft", "arrowRight", "gear", "lock", "wing", "bolt", "sky", "sunset", "vignette",
      "fade"};
  return list;
}

// Null means either that no library is installed or that the name is unknown; the caller can't
// tell which.
engine::SpriteRef librarySprite(engine::Engine& engine, std::string_view name) {
  auto* library = engine.findService<SpriteLibrary>();
  return library ? library->get(name) : nullptr;
}

// An unknown name is not remembered, so each request for it runs through the whole chain of
// makeSprite again.
engine::SpriteRef SpriteLibrary::get(std::string_view name) {
  auto it = m_made.find(name);
  if (it != m_made.end()) return it->second;
  engine::SpriteRef sprite = makeSprite(name);
  if (sprite) m_made.emplace(std::string(name), sprite);
  return sprite;
}

// Paints afresh on every call; the keeping is done by SpriteLibrary::get. Icon measures are
// fractions of the 96-pixel side, so 0.46 s is a radius of about 44 pixels.
engine::SpriteRef makeSprite(std::string_view name) {
  const Vec2 c(kIcon / 2.0f);
  const float s = static_cast<float>(kIcon);
  if (name == "frame") return frame("frame", true, false);
  if (name == "button") return frame("button", false, true);
  if (name == "panel") return frame("panel", false, false);
  if (name == "circle") return icon("circle", circle(c, s * 0.46f));
  if (name == "ring") return icon("ring", ring(c, s * 0.4f, s * 0.06f));
  if (name == "glow") {
    SpritePainter painter(kIcon, kIcon);
    painter.glow(c, s * 0.5f, kWhite, 2.0f);
    return engine::makeSprite("glow", painter.finish());
  }
  if (name == "heart") {
    SpritePainter painter(kIcon, kIcon);
    const Distance shape = heart(c + Vec2(0, 2), s * 0.92f);
    painter.fillVertical(shape, Color{1.0f, 0.42f, 0.5f, 1}, Color{0.78f, 0.07f, 0.2f, 1});
    painter.fill(circle(c + Vec2(-s * 0.2f, -s * 0.16f), s * 0.1f), Color{1, 1, 1, 0.55f});
    return engine::makeSprite("heart", painter.finish());
  }
  // Layers go from back to front, since later fills cover earlier ones: the dark disc of 44 pixels
  // stays visible as a rim of nearly 6 around the 38-pixel face.
  if (name == "coin") {
    SpritePainter painter(kIcon, kIcon);
    painter.fill(circle(c, s * 0.46f), Color{0.78f, 0.52f, 0.05f, 1});
    painter.fillVertical(circle(c, s * 0.4f), Color{1.0f, 0.9f, 0.35f, 1}, Color{0.95f, 0.66f, 0.1f, 1});
    painter.fill(ring(c, s * 0.3f, s * 0.025f), Color{0.86f, 0.58f, 0.08f, 1});
    painter.fill(star(c, s * 0.17f, s * 0.075f, 5), Color{1.0f, 0.97f, 0.75f, 1});
    return engine::makeSprite("coin", painter.finish());
  }
  if (name == "star") {
    SpritePainter painter(kIcon, kIcon);
    painter.fillVertical(star(c + Vec2(0, 3), s * 0.47f, s * 0.2f, 5), Color{1.0f, 0.93f, 0.4f, 1},
                         Color{1.0f, 0.62f, 0.1f, 1});
    return engine::makeSprite("star", painter.finish());
  }
  if (name == "gem") {
    SpritePainter painter(kIcon, kIcon);
    const std::vector<Vec2> outline = {{s * 0.28f, s * 0.18f}, {s * 0.72f, s * 0.18f}, {s * 0.92f, s * 0.4f},
                                       {s * 0.5f, s * 0.9f},   {s * 0.08f, s * 0.4f}};
    painter.fillVertical(polygon(outline), Color{0.55f, 1.0f, 0.85f, 1}, Color{0.05f, 0.6f, 0.55f, 1});
    // A translucent facet sharing the outline's top edge; it has to follow the gradient to lighten
    // it.
    painter.fill(polygon({{s * 0.28f, s * 0.18f}, {s * 0.72f, s * 0.18f}, {s * 0.6f, s * 0.4f}, {s * 0.4f, s * 0.4f}}),
                 Color{1, 1, 1, 0.45f});
    return engine::makeSprite("gem", painter.finish());
  }
  if (name == "play") return icon("play", polygon({{s * 0.32f, s * 0.2f}, {s * 0.8f, s * 0.5f}, {s * 0.32f, s * 0.8f}}));
  if (name == "pause") {
    return icon("pause", unite(roundedBox({s * 0.35f, c.y}, {s * 0.09f, s * 0.3f}, s * 0.04f),
                               roundedBox({s * 0.65f, c.y}, {s * 0.09f, s * 0.3f}, s * 0.04f)));
  }
  if (name == "close") {
    const float a = s * 0.26f, b = s * 0.74f, w = s * 0.07f;
    return icon("close", unite(segment({a, a}, {b, b}, w), segment({a, b}, {b, a}, w)));
  }
  if (name == "check") {
    const float w = s * 0.07f;
    return icon("check", unite(segment({s * 0.22f, s * 0.52f}, {s * 0.42f, s * 0.72f}, w),
                               segment({s * 0.42f, s * 0.72f}, {s * 0.8f, s * 0.3f}, w)));
  }
  if (name == "arrowLeft" || name == "arrowRight") {
    const float w = s * 0.08f;
    // Each pair adds up to s (0.3 and 0.7, 0.62 and 0.38), which makes the two arrows mirror
    // images about the centre.
    const float tipX = name == "arrowLeft" ? s * 0.3f : s * 0.7f, backX = name == "arrowLeft" ? s * 0.62f : s * 0.38f;
    // The literal is chosen again because icon takes a C string, and a string_view need not end in
    // a zero.
    return icon(name == "arrowLeft" ? "arrowLeft" : "arrowRight",
                unite(segment({backX, s * 0.22f}, {tipX, c.y}, w), segment({tipX, c.y}, {backX, s * 0.78f}, w)));
  }
  if (name == "gear") return icon("gear", gear(c, s * 0.44f, 8));
  if (name == "lock") {
    const Distance body = roundedBox({c.x, s * 0.64f}, {s * 0.3f, s * 0.22f}, s * 0.06f);
    // The box begins at y 0.4 s, the height of the ring's centre, and reaches below the ring, so
    // it removes the lower half and leaves an arch.
    const Distance shackle = subtract(ring({c.x, s * 0.4f}, s * 0.18f, s * 0.055f),
                                      roundedBox({c.x, s * 0.6f}, {s * 0.3f, s * 0.2f}, 0.0f));
    const Distance keyhole = unite(circle({c.x, s * 0.6f}, s * 0.06f), roundedBox({c.x, s * 0.7f}, {s * 0.025f, s * 0.08f}, 0));
    // The keyhole is cut after the union, so it is a real hole that shows what lies behind the
    // icon.
    return icon("lock", subtract(unite(body, shackle), keyhole));
  }
  if (name == "wing") {
    // Three feathers fanning up and out from the shoulder: the fly button's mark.
    const Vec2 shoulder{s * 0.24f, s * 0.72f};
    return icon("wing", unite(unite(segment(shoulder, {s * 0.8f, s * 0.2f}, s * 0.085f),
                                    segment(shoulder, {s * 0.84f, s * 0.44f}, s * 0.075f)),
                              segment(shoulder, {s * 0.76f, s * 0.66f}, s * 0.065f)));
  }
  if (name == "bolt") {
    return icon("bolt", polygon({{s * 0.6f, s * 0.06f}, {s * 0.24f, s * 0.55f}, {s * 0.47f, s * 0.55f},
                                 {s * 0.38f, s * 0.94f}, {s * 0.78f, s * 0.41f}, {s * 0.55f, s * 0.41f},
                                 {s * 0.68f, s * 0.06f}}));
  }
  if (name == "vignette") {
    // Clear in the middle, rising to solid along a rounded frame at the edges.
    return veil("vignette", 128, 128, [](float u, float v) {
      const float x = std::abs(u * 2 - 1), y = std::abs(v * 2 - 1);
      // The fourth-power norm has rounded squares as its level lines. It is 1 at the middle of an
      // edge and about 1.19 in a corner, which the clamp below brings back to full strength.
      const float d = std::pow(std::pow(x, 4.0f) + std::pow(y, 4.0f), 0.25f);
      const float t = std::clamp((d - 0.55f) / 0.45f, 0.0f, 1.0f);
      // A smooth step, bent to stay faint for longer: d = 0.775 gives t = 0.5, a step of 0.5 and
      // an alpha of about 0.35.
      return std::pow(t * t * (3 - 2 * t), 1.5f);
    });
  }
  // Solid at the top and clear at the bottom; the square makes it drop early, to 0.25 halfway
  // down.
  if (name == "fade") return veil("fade", 4, 128, [](float, float v) { return (1 - v) * (1 - v); });
  if (name == "sky") return gradient("sky", Color{0.33f, 0.6f, 0.93f, 1}, Color{0.82f, 0.92f, 1.0f, 1});
  if (name == "sunset") return gradient("sunset", Color{0.35f, 0.2f, 0.55f, 1}, Color{1.0f, 0.62f, 0.35f, 1});
  return nullptr;
}

}  // namespace assets
