#pragma once
// A scrollbar: a value from 0 to 1 shown by a handle that slides along the bar, `size` (0..1) being the
// handle's share of the bar. Dragging the handle moves the value with the pointer; pressing the bar beside
// the handle jumps the handle there. onValueChanged runs with the new value whenever it changes.

#include "engine/action.hpp"
#include "engine/handle.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"

namespace engine::ui {

class RectTransform;

class Scrollbar : public Selectable {
 public:
  SlideDirection direction = SlideDirection::LeftToRight;
  Handle<RectTransform> handleRect;  // a child of the sliding area, anchored to its value span
  ActionList<float> onValueChanged;

  float value() const { return m_value; }
  // Clamped to [0, 1] (NaN leaves it); notifies when it changes.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float size() const { return m_size; }
  void setSize(float size);

  bool takesDrags() const override { return true; }
  void onEnable() override { updateVisuals(); }

 protected:
  void pressed(Vec2 screen) override;
  void dragged(Vec2 screen) override;

 private:
  void apply(float value, bool notify);
  void updateVisuals();
  // Where the pointer is along the bar, 0..1 of its length; nothing when it cannot be told.
  bool along(Vec2 screen, float& fraction) const;

  float m_value = 0.0f;
  float m_size = 0.2f;
  float m_grab = 0.0f;  // where on the handle it was grabbed, as a fraction of the bar
};

}  // namespace engine::ui
