/*
 * Scrolls a content rectangle inside a view and keeps its scrollbars in step. Drags and scrollbar
 * values both end in moveContent, which limits the shift in view units, converts it to the content
 * parent's units and then refreshes the bars. Bars call back into the position setters, so a flag
 * breaks that loop. Positions are measured afresh from the transforms; what persists between calls
 * is the drag state and which bars are linked.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/action.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/scrollbar.hpp"

namespace engine::ui {

namespace {
// Position along one axis: 0 with the content's low edge on the view's, 1 with its high edge on the view's.
float normalizedAlong(float viewMin, float viewSize, float contentMin, float contentSize) {
  const float range = contentSize - viewSize;
  // Content no larger than the view has no travel, so it reports 0 and the division is skipped.
  if (!(range > 0.0f)) return 0.0f;
  // For a view from -50 to 50 and content from -150 to 150, range is 200 and the result is (-50 +
  // 150) / 200 = 0.5.
  return std::clamp((viewMin - contentMin) / range, 0.0f, 1.0f);
}
}  // namespace

// Takes the content's corners through world space into view units, so scale and rotation between
// the two are accounted for. A rotated content yields its axis-aligned bounds. A missing rectangle
// or a view with no inverse yields an empty box.
Box ScrollRect::contentBox() const {
  const RectTransform* view = getComponent<RectTransform>();
  const RectTransform* strip = content.get();
  if (!view || !strip) return {};
  const auto toView = view->worldAffine().inverse();
  if (!toView) return {};
  // Starts inside out, so the first corner sets both min and max.
  Box box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : strip->worldCorners()) {
    const Vec2 p = toView->apply(corner);
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

Vec2 ScrollRect::normalizedPosition() const {
  const RectTransform* view = getComponent<RectTransform>();
  if (!view || !content) return Vec2(0.0f);
  const Box v = view->localBox();
  const Box c = contentBox();
  return {normalizedAlong(v.min.x, v.size().x, c.min.x, c.size().x),
          normalizedAlong(v.min.y, v.size().y, c.min.y, c.size().y)};
}

void ScrollRect::moveContent(Vec2 delta) {
  RectTransform* view = getComponent<RectTransform>();
  RectTransform* strip = content.get();
  if (!view || !strip) return;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  // Keep the content covering the view: it may not move past its own edges.
  const Box v = view->localBox();
  const Box c = contentBox();
  for (int axis = 0; axis < 2; ++axis) {
    if (c.size()[axis] <= v.size()[axis]) {
      delta[axis] = 0.0f;
      continue;
    }
    const float lowest = v.max[axis] - c.size()[axis];  // content's min when its high edge meets the view's
    // With a view from -50 to 50 and content 300 wide, min may range from -250 to -50. At -60, a
    // delta of 30 is cut to 10.
    const float target = std::clamp(c.min[axis] + delta[axis], lowest, v.min[axis]);
    delta[axis] = target - c.min[axis];
  }
  if (delta == Vec2(0.0f)) return;
  // View units -> world -> the content parent's units.
  const Vec2 world = view->worldAffine().applyVector(delta);
  Vec2 local = world;
  if (const RectTransform* parent = strip->parentRect()) {
    const auto toParent = parent->worldAffine().inverse();
    if (!toParent) return;
    // Transformed as a vector, because a shift must not pick up the parent's origin.
    local = toParent->applyVector(world);
  }
  const Vec3 p = strip->transform().localPosition();
  strip->transform().setLocalPosition({p.x + local.x, p.y + local.y, p.z});
  updateScrollbars();
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
  const RectTransform* view = getComponent<RectTransform>();
  if (!view || !content || std::isnan(value)) return;
  const Box v = view->localBox();
  const Box c = contentBox();
  const float range = c.size().x - v.size().x;
  if (!(range > 0.0f)) return;
  // Inverts normalizedAlong: with view min -50 and range 200, value 0.5 asks for a content min of
  // -150.
  const float wantedMin = v.min.x - std::clamp(value, 0.0f, 1.0f) * range;
  const bool wasHorizontal = horizontal;
  horizontal = true;  // a scrollbar may drive an axis that the pointer does not
  moveContent({wantedMin - c.min.x, 0.0f});
  horizontal = wasHorizontal;
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
  const RectTransform* view = getComponent<RectTransform>();
  if (!view || !content || std::isnan(value)) return;
  const Box v = view->localBox();
  const Box c = contentBox();
  const float range = c.size().y - v.size().y;
  if (!(range > 0.0f)) return;
  // Since y grows upwards, value 1 lines up the top edges and 0 the bottom edges.
  const float wantedMin = v.min.y - std::clamp(value, 0.0f, 1.0f) * range;
  const bool wasVertical = vertical;
  vertical = true;
  moveContent({0.0f, wantedMin - c.min.y});
  vertical = wasVertical;
}

void ScrollRect::updateScrollbars() {
  // setValue can notify the linked setter, which moves the content and arrives here again; the
  // flag ends that round trip.
  if (m_updatingScrollbars) return;
  m_updatingScrollbars = true;
  const RectTransform* view = getComponent<RectTransform>();
  if (view && content) {
    const Box v = view->localBox();
    const Box c = contentBox();
    const Vec2 position = normalizedPosition();
    if (Scrollbar* bar = horizontalScrollbar.get()) {
      // The handle's share is the visible part of the content: a view of 100 over content of 300
      // gives a third.
      bar->setSize(c.size().x > 0.0f ? v.size().x / c.size().x : 1.0f);
      bar->setValue(position.x);
    }
    if (Scrollbar* bar = verticalScrollbar.get()) {
      bar->setSize(c.size().y > 0.0f ? v.size().y / c.size().y : 1.0f);
      bar->setValue(position.y);
    }
  }
  m_updatingScrollbars = false;
}

void ScrollRect::linkScrollbars() {
  // Each scrollbar is linked once, however often the view is enabled.
  if (Scrollbar* bar = horizontalScrollbar.get(); bar && m_linkedHorizontal != horizontalScrollbar) {
    bar->onValueChanged.add(bindAction(*this, &ScrollRect::setHorizontalNormalizedPosition));
    m_linkedHorizontal = horizontalScrollbar;
  }
  if (Scrollbar* bar = verticalScrollbar.get(); bar && m_linkedVertical != verticalScrollbar) {
    bar->onValueChanged.add(bindAction(*this, &ScrollRect::setVerticalNormalizedPosition));
    m_linkedVertical = verticalScrollbar;
  }
}

void ScrollRect::onEnable() {
  linkScrollbars();
  updateScrollbars();
}

void ScrollRect::start() {
  linkScrollbars();
  updateScrollbars();
}

void ScrollRect::beginDrag(Vec2 screen) {
  // Catches a scrollbar assigned after start, before the drag first moves the content.
  linkScrollbars();
  m_last = screen;
  m_dragging = true;
}

void ScrollRect::drag(Vec2 screen) {
  if (!m_dragging) return;
  const RectTransform* view = getComponent<RectTransform>();
  if (!view) return;
  const auto toView = view->worldAffine().inverse();
  if (!toView) return;
  // Both points go through the y flip, so a pointer moving down the screen gives a negative world
  // y. The difference is then turned into view units as a vector.
  const Vec2 worldDelta = view->screenToWorld(screen) - view->screenToWorld(m_last);
  // Advances even when the content is stopped at an edge, so reversing the pointer moves it back
  // at once.
  m_last = screen;
  moveContent(toView->applyVector(worldDelta));
}

void ScrollRect::endDrag() { m_dragging = false; }

}  // namespace engine::ui
