/*
 * Computes two white sprites pixel by pixel: whiteImage supplies opaque white, and the loops
 * replace just the alpha with the coverage of a shape, measured from the pixel's centre. Colour
 * stays white under transparent pixels too, so soft edges do not darken.
 */
#include "engine/ui/ui_sprites.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Coverage of a pixel by a shape whose signed distance (negative inside) is `distance`, with a one-pixel ramp.
uint8_t coverage(float distance) { return static_cast<uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255.0f); }

Image whiteImage(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
  return image;
}
}  // namespace

SpriteRef makeRoundedPanelSprite(int radius) {
  radius = std::max(radius, 2);
  // Radius 12 gives a side of 26: two rounded ends and two straight pixels between them.
  const int side = radius * 2 + 2;
  Image image = whiteImage(side, side);
  const float r = static_cast<float>(radius);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance to the rounded rectangle that fills the image.
      const float px = std::max(std::abs(x + 0.5f - side * 0.5f) - (side * 0.5f - r), 0.0f);
      const float py = std::max(std::abs(y + 0.5f - side * 0.5f) - (side * 0.5f - r), 0.0f);
      image.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] = coverage(std::sqrt(px * px + py * py) - r);
    }
  }
  // The borders meet on the centre line, 13 + 13 = 26 at radius 12.
  const float border = r + 1.0f;
  return makeSprite("ui-panel", std::move(image), Vec4(border, border, border, border));
}

SpriteRef makeKnobSprite(int diameter) {
  diameter = std::max(diameter, 4);
  Image image = whiteImage(diameter, diameter);
  const float r = diameter * 0.5f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float dx = x + 0.5f - r;
      const float dy = y + 0.5f - r;
      // The circle is half a pixel smaller than the image, so the ramp ends at its edge: for 48,
      // from 23 to 24.
      image.rgba[(static_cast<size_t>(y) * diameter + x) * 4 + 3] = coverage(std::sqrt(dx * dx + dy * dy) - (r - 0.5f));
    }
  }
  return makeSprite("ui-knob", std::move(image));
}

}  // namespace engine::ui
