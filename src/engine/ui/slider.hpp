#pragma once
// A slider: a value kept within [minValue, maxValue], shown by a fill rectangle and a handle whose anchors
// follow the value. Pressing or dragging on the slider moves the value to the pointer. onValueChanged runs
// with the new value whenever it changes, whoever changes it.

#include "engine/action.hpp"
#include "engine/handle.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

class RectTransform;

enum class SlideDirection { LeftToRight, BottomToTop };

class Slider : public Selectable {
 public:
  SlideDirection direction = SlideDirection::LeftToRight;
  Handle<RectTransform> fillRect;    // stretched from the start to the value
  Handle<RectTransform> handleRect;  // placed at the value
  bool wholeNumbers = false;         // the value is rounded to a whole number
  ActionList<float> onValueChanged;

  float minValue() const { return m_min; }
  float maxValue() const { return m_max; }
  // The range may be given either way round; the value is brought back into it.
  void setRange(float minValue, float maxValue);
  float value() const { return m_value; }
  // Clamped into the range (NaN leaves the value as it was); notifies when it changes.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float normalized);

  bool takesDrags() const override { return true; }
  void onEnable() override { updateVisuals(); }

 protected:
  void pressed(Vec2 screen) override { followPointer(screen); }
  void dragged(Vec2 screen) override { followPointer(screen); }

 private:
  float kept(float value) const;
  void apply(float value, bool notify);
  void updateVisuals();
  void followPointer(Vec2 screen);

  float m_min = 0.0f;
  float m_max = 1.0f;
  float m_value = 0.0f;
};

}  // namespace engine::ui
