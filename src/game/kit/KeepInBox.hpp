#pragma once
// Keeps its object inside a box of world space, after every update of the frame: a position outside is moved
// back to the nearest point inside.

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace game {

class KeepInBox : public engine::Component {
 public:
  engine::Vec3 min{-1.0f};
  engine::Vec3 max{1.0f};

  void lateUpdate() override;
};

}  // namespace game
