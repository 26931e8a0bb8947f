/*
 * Builds RGBA images on the CPU from distance functions. Each shape helper returns a closure
 * holding its parameters by value; fill and fillVertical evaluate it at the centre of every pixel,
 * turn the distance into coverage and pass that to blend, which composites into m_image. Later
 * paint lies over earlier paint, so the order of calls matters, and finish() moves the image out,
 * so it comes last.
 */
#include "game/assets/sprite_painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assets {

namespace {
constexpr float kPi = 3.14159265358979f;

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SpritePainter::SpritePainter(int width, int height) {
  m_image.width = width;
  m_image.height = height;
  m_image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

// Source-over for straight alpha: colours are weighted by their alphas, then divided by the
// resulting alpha. Paint of 0.5 over a pixel of 0.5 gives 0.75, with the new colour counting for
// two thirds. The early return keeps that divisor above zero. x and y are not checked, so callers
// must stay inside the image.
void SpritePainter::blend(int x, int y, Color color, float coverage) {
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  uint8_t* p = &m_image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(m_image.width) + static_cast<size_t>(x)) * 4];
  const float dstA = p[3] / 255.0f;
  const float outA = a + dstA * (1.0f - a);
  auto mix = [&](int i, float src) {
    const float dst = p[i] / 255.0f;
    p[i] = toByte((src * a + dst * dstA * (1.0f - a)) / outA);
  };
  mix(0, color.r);
  mix(1, color.g);
  mix(2, color.b);
  p[3] = toByte(outA);
}

void SpritePainter::fill(const Distance& shape, const Color& color) { fillVertical(shape, color, color); }

void SpritePainter::fillVertical(const Distance& shape, const Color& top, const Color& bottom) {
  for (int y = 0; y < m_image.height; ++y) {
    // The first row is exactly `top` and the last exactly `bottom`; a one-row image takes `top`
    // instead of dividing by zero.
    const float t = m_image.height > 1 ? static_cast<float>(y) / static_cast<float>(m_image.height - 1) : 0.0f;
    const Color color = engine::blend(top, bottom, t);
    for (int x = 0; x < m_image.width; ++x) {
      const float d = shape(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      // Full at half a pixel inside, 0.5 on the outline, nothing from half a pixel outside.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0.0f) blend(x, y, color, coverage);
    }
  }
}

void SpritePainter::glow(Vec2 centre, float radius, const Color& color, float power) {
  for (int y = 0; y < m_image.height; ++y) {
    for (int x = 0; x < m_image.width; ++x) {
      const float r = glm::length(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre) / radius;
      // Stopping at the radius keeps the base of pow positive; with power 2, halfway out gives
      // 0.25.
      if (r < 1.0f) blend(x, y, color, std::pow(1.0f - r, power));
    }
  }
}

Distance roundedBox(Vec2 centre, Vec2 halfSize, float radius) {
  return [=](Vec2 p) {
    // q is measured from the box shrunk by `radius`: the first term counts outside it, the second
    // inside. With halfSize (10, 5) and radius 2, the centre gives q = (-8, -3) and so -3 - 2 =
    // -5, the distance to the nearer side.
    const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Distance circle(Vec2 centre, float radius) { return [=](Vec2 p) { return glm::length(p - centre) - radius; }; }

Distance ring(Vec2 centre, float radius, float halfWidth) {
  return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; };
}

Distance segment(Vec2 a, Vec2 b, float halfWidth) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    // The floor on the divisor turns a segment of no length into a round dot.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
  };
}

Distance polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    // d stays squared until the end, so only one root is taken. Neighbouring corners must differ,
    // since each edge is divided by its squared length.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      // Flips once for each edge that a horizontal ray from p crosses, so an odd count means
      // inside, whichever way the corners wind.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Distance heart(Vec2 centre, float size) {
  // Two circles and a point below them.
  const float r = size * 0.28f;
  const Vec2 left = centre + Vec2(-size * 0.22f, -size * 0.12f), right = centre + Vec2(size * 0.22f, -size * 0.12f);
  const Vec2 tip = centre + Vec2(0.0f, size * 0.42f);
  Distance lobes = unite(circle(left, r), circle(right, r));
  Distance point = polygon({left + Vec2(-r * 0.96f, r * 0.28f), centre + Vec2(0.0f, -size * 0.05f),
                            right + Vec2(r * 0.96f, r * 0.28f), tip});
  return unite(lobes, point);
}

Distance star(Vec2 centre, float outer, float inner, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at -90 degrees, which points up as y grows downwards. Four points give eight corners
    // 45 degrees apart, outer and inner in turn.
    const float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return polygon(std::move(corners));
}

Distance gear(Vec2 centre, float radius, int teeth) {
  return [=](Vec2 p) {
    const Vec2 d = p - centre;
    const float angle = std::atan2(d.y, d.x);
    // Teeth as a raised band of the radius, with soft flanks.
    const float wave = std::clamp(std::cos(angle * static_cast<float>(teeth)) * 2.2f, -1.0f, 1.0f);
    // Runs from 0.72 of the radius in the gaps to the full radius on the teeth.
    const float outer = radius * (0.86f + 0.14f * wave);
    const float body = glm::length(d) - outer;
    const float hole = radius * 0.34f - glm::length(d);
    return std::max(body, hole);
  };
}

Distance unite(Distance a, Distance b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Distance subtract(Distance from, Distance cut) {
  // Negating `cut` swaps its inside and outside, so the result is negative only within `from` and
  // outside `cut`.
  return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

}  // namespace assets
