#pragma once
// Keeps the shop's stage in its part of the screen whatever the window's shape: places the camera, looking
// ahead (+z) and down by `pitch` degrees, so that `target` appears at the centre of `area` and a box of
// `worldSize` around it fits inside the area. The area is given in fractions of the screen from its top-left
// corner.

#include "engine/camera.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class StageFraming : public engine::Component {
 public:
  Ref<engine::Camera> camera;
  engine::Vec3 target{0.0f};
  engine::Vec2 areaCentre{0.5f};
  engine::Vec2 areaSize{1.0f};
  engine::Vec2 worldSize{6.0f, 4.0f};
  float pitch = 0.0f;

  void start() override { lateUpdate(); }
  void lateUpdate() override;
};

}  // namespace game
