/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Pointer
 * positions become a fraction of the track, then a value; changes pass through apply, which
 * limits, stores, redraws and then notifies.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

float Slider::kept(float value) const {
  // The range may run backwards (10 to 0), while clamp needs its bounds in order.
  const float lo = std::min(m_min, m_max);
  const float hi = std::max(m_min, m_max);
  value = std::clamp(value, lo, hi);
  // Rounding can step outside the range, so it is clamped again to whole bounds: in 0 to 3.5, the
  // value 3.5 rounds to 4 and comes back to 3.
  if (wholeNumbers) value = std::clamp(std::round(value), std::ceil(lo), std::floor(hi));
  return value;
}

void Slider::apply(float value, bool notify) {
  if (std::isnan(value)) return;
  const float next = kept(value);
  const bool changed = next != m_value;
  m_value = next;
  updateVisuals();
  if (changed && notify) {
    onValueChanged.invoke(&engine().log(), "The value action of slider \"" + gameObject().path() + "\"", m_value);
  }
}

void Slider::setRange(float minValue, float maxValue) {
  if (std::isnan(minValue) || std::isnan(maxValue)) return;
  m_min = minValue;
  m_max = maxValue;
  // Brings the value into the new range, notifying if it changed; the visuals are redrawn either
  // way, since the same value now sits at another fraction.
  apply(m_value, true);
}

void Slider::setValue(float value) { apply(value, true); }

void Slider::setValueWithoutNotify(float value) { apply(value, false); }

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. A backwards range works: 2.5 in 10 to 0 gives -7.5 / -10 =
  // 0.75.
  if (m_max == m_min) return 0.0f;
  return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
  if (std::isnan(normalized)) return;
  setValue(m_min + (m_max - m_min) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::updateVisuals() {
  const float t = normalizedValue();
  const bool across = direction == SlideDirection::LeftToRight;
  if (RectTransform* fill = fillRect.get()) {
    fill->setAnchors({0.0f, 0.0f}, across ? Vec2(t, 1.0f) : Vec2(1.0f, t));
  }
  if (RectTransform* handle = handleRect.get()) {
    // Both anchors meet at t along the track, so the handle's length there comes from its
    // sizeDelta alone.
    handle->setAnchors(across ? Vec2(t, 0.0f) : Vec2(0.0f, t), across ? Vec2(t, 1.0f) : Vec2(1.0f, t));
  }
}

void Slider::followPointer(Vec2 screen) {
  // The value follows the pointer along the area that the handle travels (or the slider itself).
  const RectTransform* track = nullptr;
  if (const RectTransform* handle = handleRect.get()) track = handle->parentRect();
  if (!track) track = getComponent<RectTransform>();
  if (!track) return;
  const auto local = track->screenToLocal(screen);
  if (!local) return;
  const Box box = track->localBox();
  const bool across = direction == SlideDirection::LeftToRight;
  const float length = across ? box.size().x : box.size().y;
  if (!(length > 0.0f)) return;
  // Measured from the track's low edge, not its pivot: on a track 200 wide with a centred pivot,
  // local x 50 is 150 along, or 0.75.
  const float along = across ? local->x - box.min.x : local->y - box.min.y;
  setNormalizedValue(along / length);
}

}  // namespace engine::ui
