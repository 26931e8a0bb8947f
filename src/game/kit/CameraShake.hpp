#pragma once
// Shakes the camera rig it sits on for a moment: an offset across the view that jumps about and dies away in
// real time. The offset is taken back before every physics step and before the next one is put on, so the
// rig's follower never sees it; for that this component must be created before the follower.

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"

namespace game {

class CameraShake : public engine::Component {
 public:
  float amplitude = 0.45f;  // world units, at the start of a shake
  float seconds = 0.3f;

  // Starts a shake, or starts it again at full strength.
  void shake();

  void start() override;
  void fixedUpdate() override;
  void lateUpdate() override;

  // The offset on the rig now (zero at rest).
  engine::Vec3 offset() const { return m_offset; }

 private:
  void takeBack();

  float m_left = 0;
  engine::Vec3 m_offset{0.0f};
  engine::Random m_random;
};

}  // namespace game
