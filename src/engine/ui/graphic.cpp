/*
 * Turns images, labels and their shadows into Draw2D calls using the screen box they are given. A
 * shadow repeats the geometry of its graphic with another colour and a shifted rectangle, so both
 * must go through the same fitting and font scaling to line up.
 */
#include "engine/ui/graphic.hpp"

namespace engine::ui {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

namespace {
Rect shifted(Rect rect, Vec2 offset) {
  rect.x += offset.x;
  rect.y += offset.y;
  return rect;
}
}  // namespace

// Shrinks one side to the sprite's aspect and centres the result. A 200x100 sprite in a 100x100
// box has aspect 2, so the height becomes 50 and y moves by 25. Without a usable sprite size there
// is no aspect to divide by, and the full box is used.
Rect Image::fitted(const ScreenBox& box) const {
  Rect rect = box.rect();
  if (!preserveAspect || !sprite || !sprite->image || sprite->image->width <= 0 || sprite->image->height <= 0) {
    return rect;
  }
  const float aspect = static_cast<float>(sprite->image->width) / static_cast<float>(sprite->image->height);
  if (rect.width > rect.height * aspect) {
    const float width = rect.height * aspect;
    rect.x += (rect.width - width) * 0.5f;
    rect.width = width;
  } else if (aspect > 0.0f) {
    const float height = rect.width / aspect;
    rect.y += (rect.height - height) * 0.5f;
    rect.height = height;
  }
  return rect;
}

void Image::draw(Draw2D& draw, const ScreenBox& box, Color tint) const {
  draw.image({fitted(box), tint, sprite.get(), box.rotationDegrees});
}

void Image::drawShadow(Draw2D& draw, const ScreenBox& box, Color shadowColour, Vec2 offset) const {
  draw.image({shifted(fitted(box), offset), shadowColour, sprite.get(), box.rotationDegrees});
}

void Text::draw(Draw2D& draw, const ScreenBox& box, Color tint) const {
  if (text.empty()) return;
  // fontSize is in canvas units, so pixelsPerUnit converts it to the screen pixels of the box.
  draw.text({box.rect(), text, fontSize * box.pixelsPerUnit, tint, alignment, bold});
}

void Text::drawShadow(Draw2D& draw, const ScreenBox& box, Color shadowColour, Vec2 offset) const {
  if (text.empty()) return;
  draw.text({shifted(box.rect(), offset), text, fontSize * box.pixelsPerUnit, shadowColour, alignment, bold});
}

}  // namespace engine::ui
