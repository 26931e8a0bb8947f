/*
 * Draws flat wings, flat tails and skin patterns from distance functions, which are negative
 * inside a shape and positive outside. A Shape pairs such a function with a box; the operators
 * combine both, and paint hands the result to a SpritePainter, cut off outside the box. A box must
 * therefore cover the whole inside of its shape, or parts of it vanish. Later paints cover earlier
 * ones, so each drawing goes from the fill to the markings and outlines.
 */
#include "game/assets/cosmetic_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace assets::art {

namespace {

constexpr float kPi = 3.14159265358979f;
// Stands for "nothing near": larger than any distance in a picture, and negated it means deep
// inside.
constexpr float kFar = 1e6f;

// Rounds down rather than towards zero, so patterns run on unbroken left of zero: -0.25 gives
// 0.75.
float fract(float x) { return x - std::floor(x); }

// A repeatable number in [0, 1) for a cell of a pattern.
float hash(int i, int j, int salt) {
  // Unsigned arithmetic wraps by definition, so negative cell indices and overflowing products are
  // fine here; the salt gives one cell several unrelated numbers.
  uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u +
               static_cast<uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The remainder is at most 99999, so the result stays below 1.
  return static_cast<float>(h % 100000u) / 100000.0f;
}

// The nearest feature of a grid of cells `cell` wide and high, `columns` cells to a row (wrapping across, so
// that a pattern joins around a body), each holding at most one feature measured by `feature(local, i, j)`.
template <class Feature>
Distance cells(Vec2 cell, int columns, Feature feature) {
  // Captures by value, because the returned function is called long after cells has returned.
  return [=](Vec2 p) {
    const int ci = static_cast<int>(std::floor(p.x / cell.x));
    const int cj = static_cast<int>(std::floor(p.y / cell.y));
    float best = kFar;
    // A feature may stick out of its cell, so the eight neighbours are measured too. One that
    // reached further than a whole cell beyond its own would be cut off.
    for (int dj = -1; dj <= 1; ++dj) {
      for (int di = -1; di <= 1; ++di) {
        const int i = ci + di, j = cj + dj;
        // The second remainder lifts negative indices: with 8 columns, -1 becomes 7, so the cell
        // left of the picture repeats the last column.
        const int wrapped = columns > 0 ? ((i % columns) + columns) % columns : i;
        // The position uses the unwrapped index and the feature gets the wrapped one: the
        // neighbour keeps its place but takes the looks of the column it repeats.
        const Vec2 local = p - Vec2(static_cast<float>(i) * cell.x, static_cast<float>(j) * cell.y);
        best = std::min(best, feature(local, wrapped, j));
      }
    }
    return best;
  };
}

}  // namespace

Shape circleShape(Vec2 centre, float radius) {
  return {circle(centre, radius), centre - Vec2(radius), centre + Vec2(radius)};
}

Shape ellipseShape(Vec2 centre, Vec2 radii) {
  const float smaller = std::min(radii.x, radii.y);
  // Exact along the shorter radius and too small along the longer one. With radii 4 and 2, a point
  // 6 from the centre on the long axis gives (1.5 - 1) * 2 = 1 instead of 2, so borders come out
  // wider there.
  return {[=](Vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * smaller; }, centre - radii, centre + radii};
}

Shape segmentShape(Vec2 a, Vec2 b, float halfWidth) {
  return {segment(a, b, halfWidth), glm::min(a, b) - Vec2(halfWidth), glm::max(a, b) + Vec2(halfWidth)};
}

Shape polygonShape(std::vector<Vec2> corners) {
  // Starts inside out, so that the first corner sets both ends; without corners it stays that way
  // and paint skips the shape.
  Vec2 lo(kFar), hi(-kFar);
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {polygon(std::move(corners)), lo, hi};
}

Shape boxShape(Vec2 centre, Vec2 halfSize, float radius) {
  return {roundedBox(centre, halfSize, radius), centre - halfSize, centre + halfSize};
}

Shape starShape(Vec2 centre, float outer, float inner, int points) {
  return {star(centre, outer, inner, points), centre - Vec2(outer), centre + Vec2(outer)};
}

Shape heartShape(Vec2 centre, float size) {
  return {heart(centre, size), centre - Vec2(size * 0.55f), centre + Vec2(size * 0.55f)};
}

Shape ringShape(Vec2 centre, float radius, float halfWidth) {
  return {ring(centre, radius, halfWidth), centre - Vec2(radius + halfWidth), centre + Vec2(radius + halfWidth)};
}

// The box is the whole picture, from 0 to size, so the function is measured at each pixel.
Shape everywhere(Distance distance, Vec2 size) { return {std::move(distance), Vec2(0.0f), size}; }

Shape operator|(const Shape& a, const Shape& b) {
  // An empty shape adds nothing, which lets a loop build up a union from a default Shape.
  if (!a.distance) return b;
  if (!b.distance) return a;
  return {unite(a.distance, b.distance), glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Shape operator&(const Shape& a, const Shape& b) {
  if (!a.distance || !b.distance) return {};
  // The larger distance is negative only where both are. Boxes that do not meet give a min above
  // the max, which paint takes as nothing to draw.
  return {[da = a.distance, db = b.distance](Vec2 p) { return std::max(da(p), db(p)); }, glm::max(a.min, b.min),
          glm::min(a.max, b.max)};
}

Shape operator-(const Shape& a, const Shape& b) {
  if (!a.distance || !b.distance) return a;
  // Cutting away can only shrink a shape, so the box of the first one still covers the result.
  return {subtract(a.distance, b.distance), a.min, a.max};
}

Shape border(const Shape& shape, float halfWidth) {
  if (!shape.distance) return {};
  // The line runs along both sides of the outline: a halfWidth of 3 covers distances from -3 to 3,
  // so the box grows by 3 as well.
  return {[d = shape.distance, halfWidth](Vec2 p) { return std::abs(d(p)) - halfWidth; }, shape.min - Vec2(halfWidth),
          shape.max + Vec2(halfWidth)};
}

namespace {
// The shape's distance, cut short outside its box: most pixels of a picture lie outside most shapes.
Distance bounded(const Shape& shape) {
  // The margin of 1.5 keeps the true distances just beyond the outline; further out the value
  // jumps to kFar.
  const Vec2 lo = shape.min - Vec2(1.5f), hi = shape.max + Vec2(1.5f);
  return [d = shape.distance, lo, hi](Vec2 p) {
    if (p.x < lo.x || p.y < lo.y || p.x > hi.x || p.y > hi.y) return kFar;
    return d(p);
  };
}
}  // namespace

void paint(SpritePainter& painter, const Shape& shape, const Color& color) {
  // Skips empty shapes, which have no function to call, and boxes turned inside out by an
  // intersection or a polygon without corners.
  if (shape.distance && shape.min.x <= shape.max.x && shape.min.y <= shape.max.y) painter.fill(bounded(shape), color);
}

void paintVertical(SpritePainter& painter, const Shape& shape, const Color& top, const Color& bottom) {
  if (shape.distance && shape.min.x <= shape.max.x && shape.min.y <= shape.max.y) {
    painter.fillVertical(bounded(shape), top, bottom);
  }
}

Color shade(Color c, float factor) {
  // Factors above 1 brighten, and the clamp holds the result in range: 0.95 * 1.1 = 1.045 becomes
  // 1. Alpha is left alone.
  return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
          std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

Color mix(Color a, Color b, float t) { return engine::blend(a, b, t); }

// Has to name the same forms that drawFlatWing has drawing cases for; the remaining forms paint
// nothing there.
bool isFlatWing(WingForm form) {
  return form == WingForm::Feather || form == WingForm::Giant || form == WingForm::Plane ||
         form == WingForm::Butterfly || form == WingForm::BestButterfly || form == WingForm::Cool;
}

// Goes with the cases of drawFlatTail in the same way.
bool isFlatTail(TailForm form) {
  return form == TailForm::Fin || form == TailForm::Leaf || form == TailForm::Bolt || form == TailForm::Star;
}

void drawFlatWing(SpritePainter& painter, const WingLook& look, const Frame& f) {
  // P and L turn fractions of the frame into picture positions and lengths, so the drawings below
  // scale with the frame. The first coordinate runs from the root at 0 to the tip near 1.
  auto P = [&f](float a, float b) { return f.at(a, b); };
  auto L = [&f](float d) { return f.len(d); };
  auto ellipse = [&](float a, float b, float ra, float rb) { return ellipseShape(P(a, b), {L(ra), L(rb)}); };
  // Partly transparent, so the fill shows through the veins.
  const Color veinColor{look.edge.r, look.edge.g, look.edge.b, 0.55f};

  switch (look.form) {
    case WingForm::Feather:
    case WingForm::Giant: {
      Shape feathers;
      std::array<std::pair<Vec2, Vec2>, 6> quills;
      for (int k = 0; k < 6; ++k) {
        const float kf = static_cast<float>(k);
        // The quills fan out and shorten: the first runs from (0.08, 0.3) to (0.97, 0.24), the
        // last from (0.08, 0.6) to (0.47, 0.89), while the half width falls from 0.075 to 0.05.
        quills[static_cast<size_t>(k)] = {P(0.08f, 0.3f + 0.06f * kf), P(0.97f - 0.1f * kf, 0.24f + 0.13f * kf)};
        feathers = feathers | segmentShape(quills[static_cast<size_t>(k)].first, quills[static_cast<size_t>(k)].second,
                                           L(0.075f - 0.005f * kf));
      }
      const Shape wing = ellipse(0.34f, 0.32f, 0.36f, 0.2f) | feathers;
      paintVertical(painter, wing, shade(look.main, 1.05f), shade(look.main, 0.9f));
      // The long flight feathers at the tip carry the second colour.
      paint(painter, feathers & boxShape(P(0.84f, 0.5f), {L(0.2f), L(0.6f)}), look.second);
      // The quill line starts 30 percent along its feather, which leaves the root plain.
      for (const auto& [root, tip] : quills) {
        paint(painter, segmentShape(root + (tip - root) * 0.3f, tip, L(0.008f)) & wing, veinColor);
      }
      // Drawn last, so that it covers the rims of the tip colour and the ends of the quill lines.
      paint(painter, border(wing, L(0.012f)), look.edge);
      break;
    }
    case WingForm::Plane: {
      const Shape body =
          polygonShape({P(0, 0.24f), P(0.7f, 0.38f), P(1, 0.43f), P(1, 0.6f), P(0.72f, 0.66f), P(0, 0.8f)});
      paintVertical(painter, body, shade(look.main, 1.1f), shade(look.main, 0.85f));
      paint(painter, polygonShape({P(0, 0.47f), P(1, 0.49f), P(1, 0.54f), P(0, 0.58f)}) & body, look.second);
      paint(painter, segmentShape(P(0.12f, 0.72f), P(0.62f, 0.63f), L(0.008f)), look.edge);
      paint(painter, circleShape(P(0.95f, 0.52f), L(0.04f)), look.second);
      paint(painter, border(body, L(0.012f)), look.edge);
      break;
    }
    case WingForm::Butterfly: {
      // The small middle ellipse reaches the root at 0 and ties the two large lobes together, so
      // the border follows one joined outline.
      const Shape wing =
          ellipse(0.5f, 0.32f, 0.48f, 0.28f) | ellipse(0.14f, 0.46f, 0.14f, 0.2f) | ellipse(0.34f, 0.72f, 0.32f, 0.24f);
      paintVertical(painter, wing, look.main, shade(look.main, 0.9f));
      if (look.spots) {
        // Position and radius of each spot, in fractions of the frame.
        const float spots[][3] = {{0.72f, 0.24f, 0.075f},
                                  {0.52f, 0.18f, 0.05f},
                                  {0.86f, 0.36f, 0.045f},
                                  {0.4f, 0.76f, 0.07f},
                                  {0.22f, 0.8f, 0.04f}};
        for (const auto& s : spots) paint(painter, circleShape(P(s[0], s[1]), L(s[2])), look.second);
      } else {
        paint(painter, ellipse(0.48f, 0.34f, 0.26f, 0.14f) | ellipse(0.34f, 0.7f, 0.16f, 0.12f), look.second);
      }
      // The veins fan out from one point near the root and are cut to the wing, so moving an end
      // point cannot draw outside it.
      for (const Vec2 end : {P(0.9f, 0.2f), P(0.75f, 0.45f), P(0.5f, 0.9f), P(0.62f, 0.7f), P(0.55f, 0.08f)}) {
        paint(painter, segmentShape(P(0.03f, 0.5f), end, L(0.008f)) & wing, veinColor);
      }
      paint(painter, border(wing, L(0.03f)), look.edge);
      break;
    }
    case WingForm::BestButterfly: {
      const Shape fore =
          ellipse(0.52f, 0.28f, 0.48f, 0.24f) |
          polygonShape({P(0.05f, 0.35f), P(0.6f, 0.05f), P(1.0f, 0.08f), P(0.85f, 0.45f), P(0.1f, 0.55f)});
      const Shape hind = ellipse(0.32f, 0.66f, 0.3f, 0.22f) | segmentShape(P(0.42f, 0.78f), P(0.6f, 0.97f), L(0.05f));
      const Shape wing = fore | hind;
      paint(painter, wing, look.main);
      paint(painter, circleShape(P(0.6f, 0.3f), L(0.06f)), look.second);
      for (const Vec2 end : {P(0.95f, 0.1f), P(0.8f, 0.4f), P(0.45f, 0.85f), P(0.6f, 0.62f)}) {
        paint(painter, segmentShape(P(0.04f, 0.5f), end, L(0.008f)) & wing, veinColor);
      }
      // Painted before the dots, unlike the borders of the other forms, because the dots overlap
      // this wide border and would disappear under it.
      paint(painter, border(wing, L(0.045f)), look.edge);
      // Dots along the front border, and an eye on the hind wing.
      for (int i = 0; i < 6; ++i) {
        // From 0 to 1 in six steps, taking the dots from (0.5, 0.09) to (0.95, 0.14); the squared
        // term bends the row.
        const float t = static_cast<float>(i) / 5.0f;
        paint(painter, circleShape(P(0.5f + 0.45f * t, 0.07f + 0.05f * t * t + 0.02f), L(0.018f)), look.second);
      }
      // The eye is three discs from large to small, so the order matters; the white one sits off
      // centre as a glint.
      paint(painter, circleShape(P(0.34f, 0.68f), L(0.1f)), look.second);
      paint(painter, circleShape(P(0.34f, 0.68f), L(0.055f)), look.edge);
      paint(painter, circleShape(P(0.325f, 0.665f), L(0.02f)), Color{1, 1, 1, 1});
      break;
    }
    case WingForm::Cool: {
      const Shape blade = polygonShape({P(0, 0.3f), P(0.5f, 0.1f), P(1.0f, 0.0f), P(0.82f, 0.28f), P(0.98f, 0.4f),
                                        P(0.62f, 0.46f), P(0.8f, 0.66f), P(0.38f, 0.6f), P(0, 0.7f)});
      paintVertical(painter, blade, look.main, mix(look.main, look.second, 0.5f));
      paint(painter, polygonShape({P(0.08f, 0.4f), P(0.5f, 0.22f), P(0.8f, 0.16f), P(0.56f, 0.36f), P(0.1f, 0.56f)}),
            look.second);
      paint(painter, border(blade, L(0.022f)), look.edge);
      break;
    }
    case WingForm::Headphone:
    case WingForm::Circle:
    case WingForm::Rotor:
      break;  // built from solid parts, drawn by the icon painter itself
  }
}

void drawFlatTail(SpritePainter& painter, const TailLook& look, const Frame& f) {
  auto P = [&f](float a, float b) { return f.at(a, b); };
  auto L = [&f](float d) { return f.len(d); };
  // Derived from the main colour, so the outline stays darker than the tail whatever its look.
  const Color edge = shade(look.main, 0.6f);
  switch (look.form) {
    case TailForm::Fin: {
      // The stem ends at 0.55 and the fin begins at 0.48; the overlap joins them, so the border
      // draws no line across the joint.
      const Shape stem = polygonShape({P(0, 0.4f), P(0.55f, 0.45f), P(0.55f, 0.55f), P(0, 0.6f)});
      const Shape fin = polygonShape({P(0.48f, 0.46f), P(0.78f, 0.25f), P(1.0f, 0.05f), P(0.9f, 0.5f), P(1.0f, 0.95f),
                                      P(0.78f, 0.75f), P(0.48f, 0.54f)});
      const Shape tail = stem | fin;
      paint(painter, tail, look.main);
      for (const Vec2 end : {P(0.98f, 0.1f), P(0.9f, 0.3f), P(0.86f, 0.5f), P(0.9f, 0.7f), P(0.98f, 0.9f)}) {
        paint(painter, segmentShape(P(0.56f, 0.5f), end, L(0.012f)) & fin, look.second);
      }
      paint(painter, border(tail, L(0.015f)), edge);
      break;
    }
    case TailForm::Leaf: {
      // The overlap of two large circles makes the leaf. One reaches down to 0.62 and the other up
      // to 0.38, and they meet in points near 0.1 and 0.9 of the length.
      const Shape leaf = circleShape(P(0.5f, -0.12f), L(0.74f)) & circleShape(P(0.5f, 1.12f), L(0.74f));
      paintVertical(painter, leaf, shade(look.main, 1.1f), shade(look.main, 0.85f));
      // Not cut to the leaf: the stretch from 0 to the leaf's point serves as its stalk.
      paint(painter, segmentShape(P(0, 0.5f), P(0.88f, 0.5f), L(0.014f)), look.second);
      for (int i = 0; i < 4; ++i) {
        const float a = 0.25f + 0.15f * static_cast<float>(i);
        // The cut matters for the last pair, which ends at (0.82, 0.4) and (0.82, 0.6), where the
        // leaf spans only about 0.45 to 0.55.
        paint(painter, segmentShape(P(a, 0.5f), P(a + 0.12f, 0.4f), L(0.008f)) & leaf, look.second);
        paint(painter, segmentShape(P(a, 0.5f), P(a + 0.12f, 0.6f), L(0.008f)) & leaf, look.second);
      }
      paint(painter, border(leaf, L(0.012f)), edge);
      break;
    }
    case TailForm::Bolt: {
      const Shape bolt = polygonShape(
          {P(0, 0.42f), P(0.42f, 0.28f), P(0.38f, 0.46f), P(1.0f, 0.3f), P(0.58f, 0.64f), P(0.62f, 0.48f), P(0, 0.6f)});
      paint(painter, bolt, look.main);
      paint(painter,
            segmentShape(P(0.1f, 0.48f), P(0.4f, 0.38f), L(0.02f)) |
                segmentShape(P(0.5f, 0.48f), P(0.85f, 0.36f), L(0.02f)),
            look.second);
      paint(painter, border(bolt, L(0.015f)), edge);
      break;
    }
    case TailForm::Star: {
      const Shape outer = starShape(P(0.5f, 0.5f), L(0.48f), L(0.21f), 5);
      paint(painter, outer, look.main);
      // Both stars point the same way, so the inner tips at 0.24 run into the arms and not across
      // the notches at 0.21.
      paint(painter, starShape(P(0.5f, 0.52f), L(0.24f), L(0.1f), 5), look.second);
      paint(painter, border(outer, L(0.02f)), edge);
      break;
    }
    default:
      break;  // built from solid parts
  }
}

engine::Image flatWingPicture(const WingLook& look, int size) {
  SpritePainter painter(size, size);
  // The frame fills the whole square picture. A form that isFlatWing rejects leaves the painter
  // untouched.
  drawFlatWing(painter, look, Frame{Vec2(0.0f), static_cast<float>(size)});
  return painter.finish();
}

engine::Image flatTailPicture(const TailLook& look, int size) {
  SpritePainter painter(size, size);
  drawFlatTail(painter, look, Frame{Vec2(0.0f), static_cast<float>(size)});
  return painter.finish();
}

Shape patternShape(Pattern pattern, Vec2 size, float u) {
  // Columns are about 2u wide and at least one; u must be above zero. A width of 256 with u = 32
  // gives 4 columns of 64.
  const int columns = std::max(1, static_cast<int>(std::lround(size.x / (2.0f * u))));
  const float cellWidth = size.x / static_cast<float>(columns);  // whole cells around, so the pattern joins
  switch (pattern) {
    case Pattern::None:
    case Pattern::Rainbow:
      // Rainbow has no ink shape, as patternPicture paints its bands itself.
      return {};
    case Pattern::Bands:
      return everywhere(
          [=](Vec2 p) {
            // One full wave per column, so the bands meet at the left and right sides.
            const float y = p.y + 0.18f * u * std::sin(2.0f * kPi * p.x / cellWidth);
            // Distance to the middle of the nearest band less half its thickness: with u = 32 the
            // bands are 12.8 thick and repeat at 32.
            return std::abs(fract(y / u) - 0.5f) * u - 0.2f * u;
          },
          size);
    case Pattern::Stripes:
      return everywhere(
          [=](Vec2 p) {
            const float x = p.x + 0.15f * u * std::sin(2.0f * kPi * p.y / (2.0f * u));
            // Two stripes to a column, hence a whole number around the body, each 0.36u thick.
            return std::abs(fract(x / (cellWidth * 0.5f)) - 0.5f) * cellWidth * 0.5f - 0.18f * u;
          },
          size);
    case Pattern::Spots:
      return everywhere(cells({cellWidth, 2.0f * u}, columns,
                              [=](Vec2 local, int i, int j) {
                                // The centre stays between 0.3 and 0.7 of the cell both ways, and
                                // the radius between 0.32u and 0.54u, so a spot in a cell 2u wide
                                // does not cross into the next.
                                const Vec2 c(cellWidth * (0.3f + 0.4f * hash(i, j, 1)),
                                             u * (0.6f + 0.8f * hash(i, j, 2)));
                                return glm::length(local - c) - u * (0.32f + 0.22f * hash(i, j, 3));
                              }),
                        size);
    case Pattern::Dots:
      return everywhere(cells({cellWidth * 0.5f, u}, columns * 2,
                              [=](Vec2 local, int, int j) {
                                // Alternate rows shift by half the dot spacing. For negative odd
                                // rows j % 2 is -1, which still counts as true.
                                const Vec2 c(cellWidth * (j % 2 ? 0.125f : 0.375f), u * 0.5f);
                                return glm::length(local - c) - 0.17f * u;
                              }),
                        size);
    case Pattern::Stars:
      return everywhere(cells({cellWidth, 2.0f * u}, columns,
                              [=](Vec2 local, int, int j) {
                                const Vec2 c(cellWidth * (j % 2 ? 0.25f : 0.75f), u);
                                // Far from the star a plain circle distance replaces the costlier
                                // star. The star reaches 0.55u, so at 0.7u the result is 0.15u and
                                // still outside.
                                if (glm::length(local - c) > 0.7f * u) return glm::length(local - c) - 0.55f * u;
                                return star(c, 0.55f * u, 0.24f * u, 5)(local);
                              }),
                        size);
    case Pattern::Hearts:
      return everywhere(cells({cellWidth, 2.0f * u}, columns,
                              [=](Vec2 local, int, int j) {
                                const Vec2 c(cellWidth * (j % 2 ? 0.25f : 0.75f), u);
                                // The same short cut, with the limits widened for the heart.
                                if (glm::length(local - c) > 0.8f * u) return glm::length(local - c) - 0.65f * u;
                                return heart(c, 1.2f * u)(local);
                              }),
                        size);
    case Pattern::Checks:
      return everywhere(
          [=](Vec2 p) {
            const float side = cellWidth * 0.5f;
            const float fx = fract(p.x / side), fy = fract(p.y / side);
            // An even number of squares fits around, so light and dark still alternate across the
            // join. Comparing with 0 also covers negative odd sums.
            const bool dark =
                (static_cast<int>(std::floor(p.x / side)) + static_cast<int>(std::floor(p.y / side))) % 2 != 0;
            // Distance to the nearest side of the square, negative in dark ones: with a side of
            // 32, the point (40, 8) lies in a dark square and gives -8.
            const float toEdge = side * std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
            return dark ? -toEdge : toEdge;
          },
          size);
    case Pattern::Zigzag:
      return everywhere(
          [=](Vec2 p) {
            const float t = fract(p.x / (cellWidth * 0.5f));
            // The shift goes from 0.35u to -0.35u and back within half a column, so it is equal at
            // both ends and the line does not break.
            const float y = p.y + 0.35f * u * (std::abs(t - 0.5f) * 4.0f - 1.0f);
            return std::abs(fract(y / (1.3f * u)) - 0.5f) * 1.3f * u - 0.17f * u;
          },
          size);
    case Pattern::Patches: {
      auto blob = [&](float x, float y, float rx, float ry) {
        return ellipseShape({x * size.x, y * size.y}, {rx * size.x, ry * size.y});
      };
      // The blobs lie between 0.05 and 0.91 of the width, clear of both sides, so this pattern
      // needs no wrapping to join.
      return blob(0.16f, 0.3f, 0.11f, 0.28f) | blob(0.55f, 0.68f, 0.14f, 0.3f) | blob(0.82f, 0.22f, 0.09f, 0.2f) |
             blob(0.38f, 0.12f, 0.06f, 0.12f);
    }
    case Pattern::Scales:
      return everywhere(cells({cellWidth * 0.5f, 0.8f * u}, columns * 2,
                              [=](Vec2 local, int, int j) {
                                // Circles of half a cell's width touch their neighbours, and
                                // alternate rows shift by half a cell. The centre lies on the
                                // cell's edge, so half of each ring is found through the neighbour
                                // search.
                                const Vec2 c(cellWidth * (j % 2 ? 0.0f : 0.25f), 0.0f);
                                const float r = cellWidth * 0.25f;
                                return std::abs(glm::length(local - c) - r) - 0.07f * u;
                              }),
                        size);
    case Pattern::Galaxy:
      return everywhere(cells({cellWidth * 0.5f, u}, columns * 2,
                              [=](Vec2 local, int i, int j) {
                                // Leaves about a third of the cells without a star, so that the
                                // grid does not show.
                                if (hash(i, j, 7) < 0.35f) return kFar;
                                const Vec2 c(cellWidth * 0.5f * hash(i, j, 8), u * hash(i, j, 9));
                                return glm::length(local - c) - u * (0.05f + 0.09f * hash(i, j, 10));
                              }),
                        size);
  }
  return {};
}

engine::Image patternPicture(const SkinLook& look, int width, int height) {
  SpritePainter painter(width, height);
  const Vec2 size(static_cast<float>(width), static_cast<float>(height));
  // Deep inside at each pixel, so the base colour fills the picture before anything else goes on
  // top.
  const Shape all = everywhere([](Vec2) { return -kFar; }, size);
  Color base = look.body;
  base.a = 1.0f;  // see-through skins take their alpha from the material
  paint(painter, all, base);
  if (look.pattern == Pattern::Rainbow) {
    const Color bands[] = {{0.95f, 0.2f, 0.2f, 1}, {1.0f, 0.6f, 0.1f, 1},   {1.0f, 0.9f, 0.2f, 1},
                           {0.3f, 0.8f, 0.3f, 1},  {0.25f, 0.5f, 0.95f, 1}, {0.6f, 0.3f, 0.85f, 1}};
    const float band = size.y / 6.0f;
    for (int i = 0; i < 6; ++i) {
      const float y = band * (static_cast<float>(i) + 0.5f);
      // The box runs 2 pixels past both sides, which keeps its side edges out of the picture.
      paint(painter, boxShape({size.x / 2, y}, {size.x / 2 + 2, band / 2}), bands[i]);
    }
    return painter.finish();
  }
  // The glows go over the base and under the stars painted below.
  if (look.pattern == Pattern::Galaxy) {
    painter.glow(size * Vec2(0.3f, 0.4f), size.y * 0.45f, Color{0.55f, 0.3f, 0.85f, 0.55f});
    painter.glow(size * Vec2(0.75f, 0.65f), size.y * 0.4f, Color{0.2f, 0.45f, 0.9f, 0.45f});
  }
  // A unit of an eighth of the width gives four columns at any size; a taller picture gets more
  // rows, not larger features. Patches scale with the picture instead.
  paint(painter, patternShape(look.pattern, size, size.x / 8.0f), look.ink);
  return painter.finish();
}

}  // namespace assets::art
