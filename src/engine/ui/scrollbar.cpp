/*
 * Holds a value and a handle size, both fractions, and shows them by setting the handle's anchors.
 * Pointer input is turned into a fraction of the sliding area, then into a value. Value changes go
 * through apply, which clamps, redraws and only then notifies.
 */
#include "engine/ui/scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void Scrollbar::apply(float value, bool notify) {
  if (std::isnan(value)) return;
  const float next = std::clamp(value, 0.0f, 1.0f);
  const bool changed = next != m_value;
  // Stored before the action runs, so the action sees the new value, and setting that same value
  // again from inside it does not notify a second time.
  m_value = next;
  updateVisuals();
  if (changed && notify) {
    onValueChanged.invoke(&engine().log(), "The value action of scrollbar \"" + gameObject().path() + "\"",
                          m_value);
  }
}

void Scrollbar::setValue(float value) { apply(value, true); }

void Scrollbar::setValueWithoutNotify(float value) { apply(value, false); }

void Scrollbar::setSize(float size) {
  if (std::isnan(size)) return;
  m_size = std::clamp(size, 0.0f, 1.0f);
  updateVisuals();
}

void Scrollbar::updateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  // The handle's start covers only the part of the bar it leaves free: value 0.5 with size 0.2
  // spans 0.4 to 0.6, and value 1 spans 0.8 to 1.
  const float start = m_value * (1.0f - m_size);
  const float end = start + m_size;
  if (direction == SlideDirection::LeftToRight) {
    handle->setAnchors({start, 0.0f}, {end, 1.0f});
  } else {
    handle->setAnchors({0.0f, start}, {1.0f, end});
  }
}

bool Scrollbar::along(Vec2 screen, float& fraction) const {
  // The handle moves within its parent (the sliding area), or within the bar itself.
  const RectTransform* area = nullptr;
  if (const RectTransform* handle = handleRect.get()) area = handle->parentRect();
  if (!area) area = getComponent<RectTransform>();
  if (!area) return false;
  const auto local = area->screenToLocal(screen);
  if (!local) return false;
  const Box box = area->localBox();
  const bool across = direction == SlideDirection::LeftToRight;
  const float length = across ? box.size().x : box.size().y;
  if (!(length > 0.0f)) return false;
  // Not clamped: a pointer beyond the ends gives less than 0 or more than 1, and apply limits the
  // resulting value.
  fraction = (across ? local->x - box.min.x : local->y - box.min.y) / length;
  return true;
}

void Scrollbar::pressed(Vec2 screen) {
  float at = 0.0f;
  if (!along(screen, at)) return;
  const float start = m_value * (1.0f - m_size);
  if (at >= start && at <= start + m_size) {
    m_grab = at - start;  // keep the handle under the pointer where it was grabbed
    return;
  }
  // With size 0.2, a press at 0.7 gives a grab of 0.1 and a value of (0.7 - 0.1) / 0.8 = 0.75, so
  // the handle spans 0.6 to 0.8.
  m_grab = m_size * 0.5f;  // beside the handle: centre it on the pointer
  dragged(screen);
}

void Scrollbar::dragged(Vec2 screen) {
  float at = 0.0f;
  if (!along(screen, at)) return;
  const float travel = 1.0f - m_size;
  // A handle that fills the bar has no travel, and dividing by it would be meaningless.
  if (!(travel > 0.0f)) return;
  setValue((at - m_grab) / travel);
}

}  // namespace engine::ui
