/*
 * Places a UI rectangle relative to its parent and converts points between the screen and its
 * local space. The transform holds the actual position; m_reference remembers the anchor point it
 * was last measured from, and the anchored position is the difference of the two. When the
 * parent's size or pivot changes, syncLayout finds that the anchor point has moved and shifts the
 * transform by as much. Sizes are worked out on demand by recursing up the parents, and the screen
 * queries build on the 2D part of the world matrix.
 */
#include "platform/ui/rect_transform.hpp"

#include <cmath>

#include "platform/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace engine::ui {

std::optional<Affine2> Affine2::inverse() const {
  const float det = x.x * y.y - y.x * x.y;
  // Written as a negated comparison so that a NaN determinant is refused too. A rectangle scaled
  // to zero on one axis ends here.
  if (!(std::abs(det) > 1e-12f)) return std::nullopt;
  Affine2 inv;
  inv.x = Vec2(y.y, -x.y) / det;
  inv.y = Vec2(-y.x, x.x) / det;
  inv.origin = -(inv.x * origin.x + inv.y * origin.y);
  return inv;
}

Rect ScreenBox::bounds() const {
  const float radians = glm::radians(rotationDegrees);
  const float c = std::abs(std::cos(radians));
  const float s = std::abs(std::sin(radians));
  // Half extents of the upright box around the rotated one: a 100 by 20 box turned 90 degrees has
  // c = 0 and s = 1, giving halves of 10 and 50.
  const Vec2 half(size.x * 0.5f * c + size.y * 0.5f * s, size.x * 0.5f * s + size.y * 0.5f * c);
  return {centre.x - half.x, centre.y - half.y, half.x * 2.0f, half.y * 2.0f};
}

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (GameObject* object = &gameObject(); object; object = object->parent()) {
    if (Canvas* found = object->getComponent<Canvas>()) return found;
  }
  return nullptr;
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return Vec2(0.0f);
  const Vec2 parentSize = parent->size();
  const Vec2 parentMin = -parent->m_pivot * parentSize;
  // With a 200 by 100 parent whose pivot is its middle, parentMin is (-100, -50), and both anchors
  // at (1, 1) give (100, 50), the parent's max corner. When the anchors differ, this rectangle's
  // own pivot picks the point between them.
  return parentMin + parentSize * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::ensureReference() const {
  const RectTransform* parent = parentRect();
  // A new parent (or the first use) adopts the local position as it stands.
  if (m_referenceValid && m_referenceParent == parent) return;
  m_reference = anchorReference();
  m_referenceParent = parent;
  m_referenceValid = true;
}

Vec2 RectTransform::anchoredPosition() const {
  ensureReference();
  const Vec3 local = transform().localPosition();
  return Vec2(local.x, local.y) - m_reference;
}

// The reference is computed afresh here, not taken from the cache, so the position is right even
// if the parent has changed since the last sync.
void RectTransform::setAnchoredPosition(Vec2 position) {
  m_reference = anchorReference();
  m_referenceParent = parentRect();
  m_referenceValid = true;
  const Vec3 local = transform().localPosition();
  const Vec2 at = m_reference + position;
  transform().setLocalPosition({at.x, at.y, local.z});
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // Must be read before the anchors change, while it is still measured from the old reference.
  // Writing it back keeps the anchored position and moves the transform.
  const Vec2 position = anchoredPosition();
  m_anchorMin = min;
  m_anchorMax = max;
  setAnchoredPosition(position);
}

void RectTransform::setPivot(Vec2 pivot) {
  const Vec2 position = anchoredPosition();
  m_pivot = pivot;
  setAnchoredPosition(position);
}

Vec2 RectTransform::size() const {
  const RectTransform* parent = parentRect();
  if (!parent) return m_sizeDelta;
  // Stretched anchors take a share of the parent: width 200, anchors 0.25 and 0.75 and a delta of
  // -10 give 90. Equal anchors leave just the delta.
  return (m_anchorMax - m_anchorMin) * parent->size() + m_sizeDelta;
}

void RectTransform::setSize(Vec2 size) {
  const RectTransform* parent = parentRect();
  m_sizeDelta = parent ? size - (m_anchorMax - m_anchorMin) * parent->size() : size;
}

Box RectTransform::localBox() const {
  const Vec2 s = size();
  return {-m_pivot * s, (Vec2(1.0f) - m_pivot) * s};
}

Affine2 RectTransform::worldAffine() const {
  const Mat4 m = transform().localToWorld();
  Affine2 a;
  a.x = Vec2(m[0][0], m[0][1]);
  a.y = Vec2(m[1][0], m[1][1]);
  a.origin = Vec2(m[3][0], m[3][1]);
  return a;
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
  const Affine2 a = worldAffine();
  const Box b = localBox();
  return {a.apply(b.min), a.apply({b.min.x, b.max.y}), a.apply(b.max), a.apply({b.max.x, b.min.y})};
}

float RectTransform::screenHeight() const {
  const Canvas* owner = canvas();
  return owner ? owner->screenSize().y : 0.0f;
}

ScreenBox RectTransform::screenBox() const {
  const Affine2 a = worldAffine();
  const Box b = localBox();
  ScreenBox box;
  box.centre = worldToScreen(a.apply(b.centre()));
  box.size = Vec2(glm::length(a.x) * b.size().x, glm::length(a.y) * b.size().y);
  box.rotationDegrees = -glm::degrees(std::atan2(a.x.y, a.x.x));
  // Clears rounding noise, and turns the -0 that negating a zero angle gives into plain 0.
  if (std::abs(box.rotationDegrees) < 1e-4f) box.rotationDegrees = 0.0f;
  box.pixelsPerUnit = glm::length(a.y);
  return box;
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 screenPoint) const {
  const auto inverse = worldAffine().inverse();
  if (!inverse) return std::nullopt;
  return inverse->apply(screenToWorld(screenPoint));
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
  const auto local = screenToLocal(screenPoint);
  return local && localBox().contains(*local);
}

void RectTransform::syncLayout() {
  const RectTransform* parent = parentRect();
  // With no reference for this parent there is nothing to compare against, so the current place is
  // adopted without a shift.
  if (!m_referenceValid || m_referenceParent != parent) {
    ensureReference();
    return;
  }
  const Vec2 now = anchorReference();
  if (now == m_reference) return;
  const Vec3 local = transform().localPosition();
  // If the reference goes from 100 to 150, a local x of 110 becomes 160 and the anchored x stays
  // 10.
  const Vec2 shift = now - m_reference;
  transform().setLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
  m_reference = now;
}

}  // namespace engine::ui
