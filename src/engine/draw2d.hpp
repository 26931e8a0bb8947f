#pragma once
// Drawing in screen space, over the 3D scene: what the UI canvas and the ad emulator use. The renderer
// implements Draw2D; a headless run has none and draws nothing. Coordinates are logical pixels of the
// Screen, origin at the top-left corner, y growing downwards.

#include <string_view>

#include "engine/math.hpp"
#include "engine/sprite.hpp"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Where text sits inside its rectangle.
enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct ImageDraw {
  Rect rect;
  Color tint;                      // multiplies the sprite; with no sprite, the flat colour
  const Sprite* sprite = nullptr;  // nine-sliced when it has a border
  float rotationDegrees = 0;       // about the rectangle's centre, clockwise on screen
};

struct TextDraw {
  Rect rect;
  std::string_view text;  // UTF-8; '\n' breaks lines, long lines wrap at blanks
  float size = 14;        // pixel height of a line
  Color color;
  TextAlign align = TextAlign::UpperLeft;
  bool bold = false;
};

class Draw2D {
 public:
  virtual ~Draw2D() = default;
  virtual void image(const ImageDraw& draw) = 0;
  virtual void text(const TextDraw& draw) = 0;
  virtual Vec2 measureText(std::string_view text, float size, bool bold = false) = 0;
  // Clips later draws to the intersection with `rect` until the matching popClip.
  virtual void pushClip(const Rect& rect) = 0;
  virtual void popClip() = 0;
};

// Something drawn over the 3D scene each frame, in ascending `overlayOrder` (UI canvas 0, ad emulator 100).
class OverlayDrawer {
 public:
  virtual ~OverlayDrawer() = default;
  virtual int overlayOrder() const { return 0; }
  virtual void drawOverlay(Draw2D& draw) = 0;
};

}  // namespace engine
