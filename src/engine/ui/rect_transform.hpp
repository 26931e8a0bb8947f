#pragma once
// The rectangle of a UI element on a screen-space canvas.
//
// Units and axes: the canvas works in reference units (the canvas scales them to the screen, canvas.hpp).
// Inside the UI, x grows to the right and y upwards, like everywhere else in the engine; the world pose of a UI
// object (Transform::position()) is in screen pixels with the origin at the bottom-left corner of the screen.
// So moving one element to another's position is `a.transform().setPosition(b.transform().position())`,
// whatever their parents. Draw2D and pointer positions use screen pixels from the top-left, y down; the
// screen* functions below convert.
//
// Layout: anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right); the pivot is the
// fraction of the element's own rectangle that sits at its position. The anchored position is the pivot's
// offset from the anchor point; the size is the anchors' span of the parent plus sizeDelta. The Transform's
// local position stays the truth (components and animations may move it); when the parent's size changes
// (a resize, an orientation change) syncLayout keeps the anchored position, as stretched layouts expect.

#include <array>
#include <optional>
#include <vector>

#include "engine/component.hpp"
#include "engine/draw2d.hpp"
#include "engine/math.hpp"
#include "engine/transform.hpp"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class ScrollRect;
class Selectable;
class Shadow;

// An axis-aligned box in some UI space (y up).
struct Box {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A 2D affine map: p -> origin + x * p.x + y * p.y.
struct Affine2 {
  Vec2 x{1.0f, 0.0f};
  Vec2 y{0.0f, 1.0f};
  Vec2 origin{0.0f};
  Vec2 apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
  Vec2 applyVector(Vec2 v) const { return x * v.x + y * v.y; }
  // Nothing when the map squashes the plane (a zero scale).
  std::optional<Affine2> inverse() const;
};

class RectTransform;
// The rectangle of an object, or null: a quicker getComponent<RectTransform>() for the UI's every-frame walks.
RectTransform* rectOf(const GameObject& object);

// Where an element is drawn: its centre and size in screen pixels (top-left origin, y down) and its rotation
// about the centre, clockwise on screen.
struct ScreenBox;
ScreenBox screenBoxOf(const Affine2& world, const Box& local, float screenHeight);
// The map from a Transform's local position, rotation and scale, in the plane of the screen.
Affine2 localAffine(const Transform& transform);
// `outer` after `inner`: first inner, then outer.
Affine2 compose(const Affine2& outer, const Affine2& inner);

struct ScreenBox {
  Vec2 centre{0.0f};
  Vec2 size{0.0f};
  float rotationDegrees = 0.0f;
  float pixelsPerUnit = 1.0f;  // screen pixels per unit of the element's own space, along its y axis
  Rect rect() const { return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y}; }
  // Axis-aligned bounds (rotation included).
  Rect bounds() const;
};

class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return m_anchorMin; }
  Vec2 anchorMax() const { return m_anchorMax; }
  Vec2 pivot() const { return m_pivot; }
  // Changing anchors or pivot keeps the anchored position (the rectangle moves accordingly).
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 pivot);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const { return m_sizeDelta; }
  void setSizeDelta(Vec2 sizeDelta) { m_sizeDelta = sizeDelta; }
  // The size in own units: the anchors' span of the parent's size plus sizeDelta.
  Vec2 size() const;
  // Sets sizeDelta so that the size becomes `size` with the current parent.
  void setSize(Vec2 size);
  // The rectangle relative to the pivot, in own units (before the Transform's scale and rotation).
  Box localBox() const;

  // The parent's rectangle, or null at the canvas root (and for an element outside any canvas).
  RectTransform* parentRect() const;
  // The canvas this element belongs to, or null.
  Canvas* canvas() const;

  // World space (screen pixels, y up from the bottom-left): own units -> world.
  Affine2 worldAffine() const;
  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> worldCorners() const;
  ScreenBox screenBox() const;
  // Screen point (top-left origin, y down) -> own units relative to the pivot; nothing for a squashed element.
  std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;
  bool containsScreenPoint(Vec2 screenPoint) const;
  // Screen height used for the y flip: the canvas's screen, 0 outside a canvas.
  float screenHeight() const;
  Vec2 worldToScreen(Vec2 world) const { return {world.x, screenHeight() - world.y}; }
  Vec2 screenToWorld(Vec2 screen) const { return {screen.x, screenHeight() - screen.y}; }

  // Follows a parent whose size or pivot changed, keeping the anchored position; parents first.
  void syncLayout();
  // The same, given the parent and its anchor point for this element (the UI service's walk knows them).
  void syncLayout(const RectTransform* parent, Vec2 reference);
  // The anchor point in the parent's units, for a parent of `parentSize` and `parentPivot`.
  Vec2 anchorReferenceIn(Vec2 parentSize, Vec2 parentPivot) const {
    return -parentPivot * parentSize + parentSize * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
  }

  // The UI components of this object, found once: objects only ever gain components, so a change in their
  // number is the only reason to look again.
  struct Parts {
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    ScrollRect* scroll = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<Shadow*> shadows;
  };
  const Parts& parts() const;

 private:
  // The anchor point in the parent's own units (relative to the parent's pivot).
  Vec2 anchorReference() const;
  void ensureReference() const;

  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_sizeDelta{100.0f};
  // The anchor point that the local position was last measured from, and from which parent.
  mutable Vec2 m_reference{0.0f};
  mutable const RectTransform* m_referenceParent = nullptr;
  mutable bool m_referenceValid = false;
  mutable Parts m_parts;
  mutable size_t m_partsCount = static_cast<size_t>(-1);
};

}  // namespace engine::ui
