#pragma once
// A grappling hook fired with the pointer: a press that does not land on the UI casts a ray from the main
// camera through the pointer, and a hit within `maxDistance` becomes the grapple point. While the press is
// held a rope joint pulls the body toward the point whenever it is farther than the rope's length (which
// starts a little shorter than the distance it was fired at, so the body swings up); letting go releases it.
// The rope object, if given, is stretched from the hook's tip to the point while grappling.

#include <cstdint>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class GrapplingHook : public engine::Component {
 public:
  Ref<engine::Rigidbody> body;  // the body the rope pulls
  ObjectRef tip;                // where the rope starts; none: this object
  ObjectRef rope;               // a unit cube stretched along the rope; hidden while not grappling
  float maxDistance = 40;
  float spring = 60;     // pull per unit the rope is overstretched, in newtons per kilogram
  float damper = 6;      // opposes the speed of stretching, in newtons per kilogram per (m/s)
  float reelIn = 0.75f;  // the rope's length as a share of the distance it was fired at
  uint32_t hookLayers = 0xFFFFFFFFu;

  bool IsGrappling() const { return m_grappling; }
  engine::Vec3 GetGrapplePoint() const { return m_point; }
  // Hooks onto a world point, as a hit of the pointer's ray does; the rope is cut a little shorter than the
  // body's distance to it.
  void attach(engine::Vec3 point);
  // Lets go of the point.
  void release();

  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  void fire(engine::Vec2 screenPoint);
  engine::Vec3 tipPosition() const;

  bool m_grappling = false;
  engine::Vec3 m_point{0.0f};
  float m_ropeLength = 0;
  int m_pointer = -1;  // the pointer that holds the rope
};

}  // namespace game
