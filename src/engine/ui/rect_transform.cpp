/*
 * Resolves a UI element's anchors, pivot and size into a rectangle, and maps points between its
 * own units, world pixels and screen pixels. Sizes are worked out on demand by asking the parents
 * in turn, while the position is stored in the Transform. m_reference links the two: it remembers
 * the anchor point from which that position was measured. After a parent changes size or pivot,
 * the stored position is out of step until syncLayout shifts it by the anchor point's movement.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>
#include <typeinfo>

#include "engine/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

std::optional<Affine2> Affine2::inverse() const {
  const float det = x.x * y.y - y.x * x.y;
  // The negated comparison also turns away a NaN determinant, which a plain `<=` test would let
  // through to the division.
  if (!(std::abs(det) > 1e-12f)) return std::nullopt;
  Affine2 inv;
  inv.x = Vec2(y.y, -x.y) / det;
  inv.y = Vec2(-y.x, x.x) / det;
  // Chosen so that the old origin maps back to zero. With a scale of 2 and origin (10, 0),
  // inv.origin is (-5, 0), and the point (14, 0) returns to 7 - 5 = 2.
  inv.origin = -(inv.x * origin.x + inv.y * origin.y);
  return inv;
}

RectTransform* rectOf(const GameObject& object) {
  // RectTransform is final, so comparing the exact type finds it without a dynamic_cast.
  for (const auto& component : object.components()) {
    if (typeid(*component) == typeid(RectTransform)) return static_cast<RectTransform*>(component.get());
  }
  return nullptr;
}

// Scaling the rotation's columns applies the scale before the rotation. Depth is dropped, so a
// turn about the x or y axis shows up only as a shortened axis.
Affine2 localAffine(const Transform& transform) {
  const glm::mat3 r = glm::mat3_cast(transform.localRotation());
  const Vec3 s = transform.localScale();
  const Vec3 p = transform.localPosition();
  Affine2 a;
  a.x = Vec2(r[0]) * s.x;
  a.y = Vec2(r[1]) * s.y;
  a.origin = Vec2(p);
  return a;
}

Affine2 compose(const Affine2& outer, const Affine2& inner) {
  Affine2 a;
  // The axes are directions and must not pick up the outer origin; only the inner origin is mapped
  // as a point.
  a.x = outer.applyVector(inner.x);
  a.y = outer.applyVector(inner.y);
  a.origin = outer.apply(inner.origin);
  return a;
}

ScreenBox screenBoxOf(const Affine2& world, const Box& local, float screenHeight) {
  ScreenBox box;
  const Vec2 centre = world.apply(local.centre());
  box.centre = Vec2(centre.x, screenHeight - centre.y);
  box.size = Vec2(glm::length(world.x) * local.size().x, glm::length(world.y) * local.size().y);
  // The angle is negated because flipping y reverses the sense of rotation: an x axis of (0, 1), a
  // quarter turn counter-clockwise in the world, becomes -90 here.
  box.rotationDegrees = -glm::degrees(std::atan2(world.x.y, world.x.x));
  // Rounding noise from the matrices would otherwise keep an upright element from having a
  // rotation of exactly 0.
  if (std::abs(box.rotationDegrees) < 1e-4f) box.rotationDegrees = 0.0f;
  box.pixelsPerUnit = glm::length(world.y);
  return box;
}

Rect ScreenBox::bounds() const {
  const float radians = glm::radians(rotationDegrees);
  const float c = std::abs(std::cos(radians));
  const float s = std::abs(std::sin(radians));
  // Each half extent adds the projections of both half sides; the absolute cosine and sine cover
  // every quadrant. A 100 x 20 box turned by 90 degrees has half extents (10, 50), so its bounds
  // are 20 x 100.
  const Vec2 half(size.x * 0.5f * c + size.y * 0.5f * s, size.x * 0.5f * s + size.y * 0.5f * c);
  return {centre.x - half.x, centre.y - half.y, half.x * 2.0f, half.y * 2.0f};
}

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  return parent ? rectOf(*parent) : nullptr;
}

Canvas* RectTransform::canvas() const {
  // The walk starts at the element's own object, so the nearest canvas wins, including one on the
  // same object.
  for (GameObject* object = &gameObject(); object; object = object->parent()) {
    if (Canvas* found = object->getComponent<Canvas>()) return found;
  }
  return nullptr;
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* parent = parentRect();
  return parent ? anchorReferenceIn(parent->size(), parent->m_pivot) : Vec2(0.0f);
}

// Runs from const getters, hence the mutable fields. A changed size of the same parent is
// deliberately not picked up here: replacing m_reference without moving the Transform would alter
// the anchored position, and syncLayout would no longer see a shift to apply.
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
  // Measured from the stored reference rather than a fresh one, so the result stays the same
  // between a parent's resize and the next syncLayout.
  return Vec2(local.x, local.y) - m_reference;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  // The reference is renewed first, so the position is laid out against the parent's present size
  // and a following syncLayout has nothing left to shift.
  m_reference = anchorReference();
  m_referenceParent = parentRect();
  m_referenceValid = true;
  const Vec3 local = transform().localPosition();
  const Vec2 at = m_reference + position;
  transform().setLocalPosition({at.x, at.y, local.z});
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // Must be read before the anchors change, while m_reference still matches the local position. In
  // a parent 200 wide with a centred pivot, moving both x anchors from 0.5 to 1 moves the
  // reference from 0 to 100, so a local x of 20 becomes 120.
  const Vec2 position = anchoredPosition();
  m_anchorMin = min;
  m_anchorMax = max;
  setAnchoredPosition(position);
}

void RectTransform::setPivot(Vec2 pivot) {
  // The element's own pivot picks the reference point between stretched anchors, so the position
  // is read before it changes and written back after.
  const Vec2 position = anchoredPosition();
  m_pivot = pivot;
  setAnchoredPosition(position);
}

Vec2 RectTransform::size() const {
  const RectTransform* parent = parentRect();
  if (!parent) return m_sizeDelta;
  // Recurses up to the topmost rectangle, whose anchors have no effect. Anchors 0 to 1 in a parent
  // 200 wide with a sizeDelta of -20 give 180.
  return (m_anchorMax - m_anchorMin) * parent->size() + m_sizeDelta;
}

void RectTransform::setSize(Vec2 size) {
  const RectTransform* parent = parentRect();
  // Only sizeDelta is stored, so with stretched anchors the size still follows later changes of
  // the parent.
  m_sizeDelta = parent ? size - (m_anchorMax - m_anchorMin) * parent->size() : size;
}

Box RectTransform::localBox() const {
  const Vec2 s = size();
  // The pivot is the zero point: a size of 100 x 40 with pivot (0.5, 0) spans (-50, 0) to (50,
  // 40).
  return {-m_pivot * s, (Vec2(1.0f) - m_pivot) * s};
}

Affine2 RectTransform::worldAffine() const {
  // The matrix is indexed by column: 0 and 1 are the element's axes, 3 is its translation.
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

ScreenBox RectTransform::screenBox() const { return screenBoxOf(worldAffine(), localBox(), screenHeight()); }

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
  syncLayout(parent, parent ? anchorReferenceIn(parent->size(), parent->m_pivot) : Vec2(0.0f));
}

void RectTransform::syncLayout(const RectTransform* parent, Vec2 now) {
  // Parents are compared by pointer; under a new one the old reference means nothing, so no shift
  // can be worked out.
  if (!m_referenceValid || m_referenceParent != parent) {
    // A new parent (or the first look): the local position stands as it is.
    m_reference = now;
    m_referenceParent = parent;
    m_referenceValid = true;
    return;
  }
  // Exact equality is enough, since unchanged inputs give the same result; an element whose parent
  // did not change leaves its Transform unwritten.
  if (now == m_reference) return;
  const Vec3 local = transform().localPosition();
  // Adding the shift keeps whatever components or animations did to the local position. If the
  // parent grows from 200 to 300 wide, a right-edge anchor moves from 100 to 150, and a local x of
  // 90 becomes 140, still 10 short of the edge.
  const Vec2 shift = now - m_reference;
  transform().setLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
  m_reference = now;
}

const RectTransform::Parts& RectTransform::parts() const {
  const auto& components = gameObject().components();
  // m_partsCount starts at the largest size_t, so the first call scans.
  if (components.size() == m_partsCount) return m_parts;
  m_parts = Parts{};
  for (const auto& owned : components) {
    Component* c = owned.get();
    // The first component of each kind wins; a further one fails this test and falls through to
    // the checks below. The pointers are borrowed from the object, which owns the components.
    if (!m_parts.graphic) {
      if (auto* graphic = dynamic_cast<Graphic*>(c)) {
        m_parts.graphic = graphic;
        continue;
      }
    }
    if (!m_parts.selectable) {
      if (auto* selectable = dynamic_cast<Selectable*>(c)) {
        m_parts.selectable = selectable;
        continue;
      }
    }
    if (!m_parts.scroll) {
      if (auto* scroll = dynamic_cast<ScrollRect*>(c)) {
        m_parts.scroll = scroll;
        continue;
      }
    }
    if (!m_parts.group) {
      if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
        m_parts.group = group;
        continue;
      }
    }
    if (auto* shadow = dynamic_cast<Shadow*>(c)) m_parts.shadows.push_back(shadow);
  }
  m_partsCount = components.size();
  return m_parts;
}

}  // namespace engine::ui
