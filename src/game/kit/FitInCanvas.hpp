#pragma once
// Keeps a centred card or group whole on the screen when the player's text size
// leaves its canvas too small for it: the object is scaled down, evenly, just
// enough that its box (and `margin` units around it) fits the canvas; where it
// fits already, its scale stays 1. Sits on the object it fits; touches only its
// scale.

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace game {

class FitInCanvas : public engine::Component {
 public:
  engine::Vec2 size{0.0f};  // the box to fit, in the object's units; (0, 0): its own rectangle
  float margin = 12.0f;

  void onEnable() override { fit(); }
  void lateUpdate() override { fit(); }

  // The scale that makes `box` plus the margins fit `room`: at most 1.
  static float fitting(engine::Vec2 box, engine::Vec2 room, float margin);

 private:
  void fit();
};

}  // namespace game
