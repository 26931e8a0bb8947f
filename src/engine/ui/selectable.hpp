#pragma once
// Base of the controls that take presses (Button, Slider, Scrollbar). The UI service (frame step 4) hands them
// pointer presses, drags and releases; a control held by several pointers (two fingers, a finger and a key)
// counts as one press, from the first pointer down to the last one up. Its look: the target graphic's colour
// is multiplied by the colour of its state (normal, hovered, pressed, disabled).

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/math.hpp"

namespace engine::ui {

class Graphic;

struct ColorBlock {
  Color normal{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlighted{0.92f, 0.92f, 0.92f, 1.0f};
  Color pressed{0.7f, 0.7f, 0.7f, 1.0f};
  Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
};

class Selectable : public Component {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // none: the graphic on the same object
  ColorBlock colors;

  bool isPressed() const { return m_pressCount > 0; }
  bool isHovered() const { return m_hovered; }
  // Interactable, active and enabled, and no canvas group above it switches controls off.
  bool isInteractable() const;
  Graphic* target() const;
  Color stateColor() const { return stateColor(isInteractable()); }
  // The same when it is known whether the canvas groups above allow controls.
  Color stateColor(bool groupsAllow) const;

  // For the UI service. `screen`: the pointer in screen pixels (top-left origin). endPress with click false
  // ends the press without a click (released outside, a drag took over, focus lost).
  void beginPress(Vec2 screen);
  void dragPress(Vec2 screen);
  void endPress(Vec2 screen, bool click);
  // Drags go to the control itself (a slider's knob) rather than to a scroll view around it.
  virtual bool takesDrags() const { return false; }
  void setHovered(bool hovered) { m_hovered = hovered; }

 protected:
  virtual void pressed(Vec2 screen) { (void)screen; }
  virtual void dragged(Vec2 screen) { (void)screen; }
  virtual void released(bool click) { (void)click; }

 private:
  int m_pressCount = 0;
  bool m_hovered = false;
};

}  // namespace engine::ui
