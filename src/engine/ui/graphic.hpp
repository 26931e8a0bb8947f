#pragma once
// What a UI element shows: an Image (a sprite or a flat colour, tinted) or a Text label, and an optional
// drop Shadow beneath it. Graphics are drawn by the UI service through Draw2D, parents before children and
// siblings in child order, so later elements cover earlier ones. The pointer hits the topmost graphic whose
// raycastTarget is set; the press then goes to the nearest control at or above it.

#include <string>

#include "engine/component.hpp"
#include "engine/draw2d.hpp"
#include "engine/math.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

Color multiply(Color a, Color b);

class Graphic : public Component {
 public:
  Color color;  // the tint of an image, the colour of a text
  bool raycastTarget = true;

  // Draws the graphic in `box` with `tint` (its colour with the control's state and the group's alpha).
  virtual void draw(Draw2D& draw, const ScreenBox& box, Color tint) const = 0;
  // The same shape in `shadowColour`, shifted by `offset` screen pixels.
  virtual void drawShadow(Draw2D& draw, const ScreenBox& box, Color shadowColour, Vec2 offset) const = 0;
};

class Image : public Graphic {
 public:
  SpriteRef sprite;             // none: a flat rectangle in `color`
  bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching it

  void draw(Draw2D& draw, const ScreenBox& box, Color tint) const override;
  void drawShadow(Draw2D& draw, const ScreenBox& box, Color shadowColour, Vec2 offset) const override;

 private:
  Rect fitted(const ScreenBox& box) const;
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels never swallow a press meant for what lies below

  std::string text;
  float fontSize = 24.0f;  // line height in canvas units
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;

  void draw(Draw2D& draw, const ScreenBox& box, Color tint) const override;
  void drawShadow(Draw2D& draw, const ScreenBox& box, Color shadowColour, Vec2 offset) const override;
};

// A drop shadow under the graphic of the same object, switched with the component's enabled flag.
class Shadow : public Component {
 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 effectDistance{3.0f, -3.0f};  // canvas units, y up: (3, -3) falls to the lower right
};

}  // namespace engine::ui
