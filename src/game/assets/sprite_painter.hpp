#pragma once
// A small anti-aliased painter for sprites made at start-up: shapes are signed distance functions (negative
// inside, in pixels), painted over the image with one pixel of soft edge. Pixels are RGBA8, straight alpha,
// rows from the top, y growing downwards.

#include <functional>

#include "engine/math.hpp"
#include "engine/sprite.hpp"

namespace assets {

using engine::Color;
using engine::Vec2;

using Distance = std::function<float(Vec2 pixelCentre)>;

class SpritePainter {
 public:
  SpritePainter(int width, int height);

  // Paints `color` where the shape is, blended over what is there.
  void fill(const Distance& shape, const Color& color);
  // Paints with a colour that varies from `top` to `bottom` across the image.
  void fillVertical(const Distance& shape, const Color& top, const Color& bottom);
  // Paints a radial falloff: `color` at the centre fading to nothing at `radius`.
  void glow(Vec2 centre, float radius, const Color& color, float power = 2.0f);

  engine::Image finish() { return std::move(m_image); }
  const engine::Image& image() const { return m_image; }

 private:
  void blend(int x, int y, Color color, float coverage);
  engine::Image m_image;
};

// Shapes, in pixel coordinates.
Distance roundedBox(Vec2 centre, Vec2 halfSize, float radius);
Distance circle(Vec2 centre, float radius);
Distance ring(Vec2 centre, float radius, float halfWidth);
Distance segment(Vec2 a, Vec2 b, float halfWidth);  // a stroke with round ends
Distance polygon(std::vector<Vec2> corners);          // any simple polygon
Distance heart(Vec2 centre, float size);
Distance star(Vec2 centre, float outer, float inner, int points);
Distance gear(Vec2 centre, float radius, int teeth);
Distance unite(Distance a, Distance b);
Distance subtract(Distance from, Distance cut);

}  // namespace assets
