#pragma once
// The flat art of the cosmetics, shared by the shop's icons and the textures of the 3D models: shapes that know
// the box they fit in (so painting skips the pixels around them), the frame that maps a picture onto pixels, the
// outlines of the flat wings and tails, and the patterns printed on skins. Everything is painted in code.

#include <vector>

#include "game/assets/cosmetics.hpp"
#include "game/assets/sprite_painter.hpp"
#include "engine/sprite.hpp"

namespace assets::art {

// A distance function (negative inside, in pixels) and the box, in pixels, outside which it is surely positive.
struct Shape {
  Distance distance;
  Vec2 min{0.0f};
  Vec2 max{0.0f};
};

Shape circleShape(Vec2 centre, float radius);
Shape ellipseShape(Vec2 centre, Vec2 radii);  // approximate distance, exact border
Shape segmentShape(Vec2 a, Vec2 b, float halfWidth);
Shape polygonShape(std::vector<Vec2> corners);
Shape boxShape(Vec2 centre, Vec2 halfSize, float radius = 0.0f);
Shape starShape(Vec2 centre, float outer, float inner, int points);
Shape heartShape(Vec2 centre, float size);
Shape ringShape(Vec2 centre, float radius, float halfWidth);
// A shape that covers the whole picture (patterns), with its own distance function.
Shape everywhere(Distance distance, Vec2 size);
Shape operator|(const Shape& a, const Shape& b);  // either
Shape operator&(const Shape& a, const Shape& b);  // both
Shape operator-(const Shape& a, const Shape& b);  // a without b
// A band of `halfWidth` along the border of `shape`.
Shape border(const Shape& shape, float halfWidth);

void paint(SpritePainter& painter, const Shape& shape, const Color& color);
void paintVertical(SpritePainter& painter, const Shape& shape, const Color& top, const Color& bottom);

// Picture coordinates to pixels: a runs across (from the root of a wing or tail, 0, to its tip, 1), b down
// (from the front edge, 0, to the back edge, 1). A mirrored frame runs a from right to left.
struct Frame {
  Vec2 origin{0.0f};
  float scale = 1.0f;
  bool mirror = false;
  Vec2 at(float a, float b) const { return origin + Vec2(mirror ? -a : a, b) * scale; }
  float len(float d) const { return d * scale; }
};

Color shade(Color c, float factor);  // darker below 1, lighter above (alpha kept)
Color mix(Color a, Color b, float t);

// Wings drawn as flat pictures (Feather, Giant, Plane, Butterfly, BestButterfly, Cool) and tails drawn as flat
// pictures (Fin, Leaf, Bolt, Star).
bool isFlatWing(WingForm form);
bool isFlatTail(TailForm form);
// The outline and colours of one flat wing (the right one; a mirrored frame gives the left) or flat tail.
void drawFlatWing(SpritePainter& painter, const WingLook& look, const Frame& frame);
void drawFlatTail(SpritePainter& painter, const TailLook& look, const Frame& frame);

// Pictures for textures: a flat wing or tail on a square of `size` pixels (transparent around the outline), and
// a skin's pattern on `width` x `height` pixels that wraps around a body from left to right.
engine::Image flatWingPicture(const WingLook& look, int size);
engine::Image flatTailPicture(const TailLook& look, int size);
engine::Image patternPicture(const SkinLook& look, int width, int height);
// The pattern's ink as a shape over a picture of `size`, with features `unit` pixels apart (icons reuse it).
Shape patternShape(Pattern pattern, Vec2 size, float unit);

}  // namespace assets::art
