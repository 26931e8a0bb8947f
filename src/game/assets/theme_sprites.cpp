#include "game/assets/theme_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/assets/sprite_painter.hpp"

namespace assets {

namespace {

constexpr int kBandWidth = 192, kBandHeight = 48;
constexpr int kEdgeWidth = 32, kEdgeHeight = 4;

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
Color lighter(Color c, float amount) { return engine::blend(c, Color{1, 1, 1, c.a}, amount); }

float everywhere(Vec2) { return -1.0f; }

// A four-pointed star whose exact distance is only worked out near it: each star is painted over the whole
// band, and the polygon's distance at every pixel made up most of the time it takes to build a run scene.
// Farther out, the distance to the star's box is a lower bound of the true one, so no pixel changes.
Distance sparkle(Vec2 centre, float outer, float inner) {
  const Distance shape = star(centre, outer, inner, 4);
  return [shape, centre, outer](Vec2 p) {
    const Vec2 offset = glm::abs(p - centre);
    const float toBox = std::max(offset.x, offset.y) - outer;
    return toBox > 1.0f ? toBox : shape(p);
  };
}

// A colour band that fades out downward; the picture on it depends on `variant`.
engine::SpriteRef band(ThemeColour colour, int variant) {
  const Color base = themeColour(colour);
  SpritePainter painter(kBandWidth, kBandHeight);
  painter.fillVertical(everywhere, withAlpha(base, 0.72f), withAlpha(base, 0.0f));
  const Color light = withAlpha(lighter(base, 0.65f), 0.55f);
  if (variant == 0) {
    painter.glow({kBandWidth * 0.5f, 0.0f}, kBandWidth * 0.45f, withAlpha(lighter(base, 0.5f), 0.6f), 1.6f);
  } else if (variant == 1) {
    // Sparkles on a fixed pattern, fewer toward the faded edge.
    for (int i = 0; i < 14; ++i) {
      const float x = std::fmod(37.0f * static_cast<float>(i) + 11.0f, static_cast<float>(kBandWidth));
      const float y = 4.0f + std::fmod(13.0f * static_cast<float>(i * i) + 3.0f, kBandHeight * 0.55f);
      const float size = 2.0f + static_cast<float>(i % 3);
      painter.fill(sparkle({x, y}, size * 1.6f, size * 0.5f), withAlpha(light, 0.8f - y / kBandHeight));
    }
  } else {
    for (int i = -2; i < 12; ++i) {
      const float x = static_cast<float>(i) * 22.0f;
      painter.fill(segment({x, -4.0f}, {x + 30.0f, kBandHeight * 0.8f}, 3.0f), withAlpha(light, 0.28f));
    }
  }
  return engine::makeSprite(std::string("themeBand") + themeName(colour) + std::to_string(variant), painter.finish());
}

}  // namespace

Color themeColour(ThemeColour colour) {
  switch (colour) {
    case ThemeColour::Blue:
      return {0.22f, 0.52f, 1.0f, 1};
    case ThemeColour::Red:
      return {1.0f, 0.28f, 0.22f, 1};
    case ThemeColour::Pink:
      return {1.0f, 0.42f, 0.74f, 1};
    case ThemeColour::Green:
      return {0.25f, 0.86f, 0.42f, 1};
    case ThemeColour::Purple:
      return {0.6f, 0.36f, 1.0f, 1};
  }
  return {1, 1, 1, 1};
}

const char* themeName(ThemeColour colour) {
  switch (colour) {
    case ThemeColour::Blue:
      return "Blue";
    case ThemeColour::Red:
      return "Red";
    case ThemeColour::Pink:
      return "Pink";
    case ThemeColour::Green:
      return "Green";
    case ThemeColour::Purple:
      return "Purple";
  }
  return "Theme";
}

std::vector<engine::SpriteRef> themeBands(ThemeColour colour) {
  return {band(colour, 0), band(colour, 1), band(colour, 2)};
}

engine::SpriteRef themeEdge(ThemeColour colour, bool left) {
  const Color base = lighter(themeColour(colour), 0.15f);
  SpritePainter painter(kEdgeWidth, kEdgeHeight);
  for (int x = 0; x < kEdgeWidth; ++x) {
    const float fromEdge = static_cast<float>(left ? x : kEdgeWidth - 1 - x) / kEdgeWidth;
    const float fx = static_cast<float>(x);
    painter.fill(roundedBox({fx + 0.5f, kEdgeHeight * 0.5f}, {0.5f, kEdgeHeight * 0.5f}, 0.0f),
                 withAlpha(base, 0.5f * (1.0f - fromEdge) * (1.0f - fromEdge)));
  }
  return engine::makeSprite(std::string("themeEdge") + themeName(colour) + (left ? "Left" : "Right"), painter.finish());
}

}  // namespace assets
