#pragma once
// A rigid body: the object it sits on moves under forces, impulses, gravity and contacts, and carries every
// collider on itself and on its children (those under another Rigidbody belong to that one). Its centre of
// mass is the object's origin. The physics world writes a dynamic body's pose back to its transform after
// each step; moving the transform teleports the body there and keeps its velocity. A kinematic body follows
// its transform instead: it pushes dynamic bodies and ignores forces, impulses and set velocities.
//
// Reads and writes happen at any time; the world picks them up at the next physics step. Velocities are in
// world axes: metres per second, and radians per second for the angular velocity.

#include <cstdint>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

// Which axes of world space a body may not move along or turn about.
enum class RigidbodyConstraints : uint8_t {
  None = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,
  FreezePosition = 0x07,
  FreezeRotation = 0x38,
  FreezeAll = 0x3F,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<uint8_t>(a) & 0x3F);
}
// True when every flag of `flags` is set in `set`.
constexpr bool hasAll(RigidbodyConstraints set, RigidbodyConstraints flags) { return (set & flags) == flags; }

class Rigidbody final : public Component {
 public:
  // Kilograms, above 0 (1 unless set). Other values are refused with a log line.
  float mass() const { return m_mass; }
  void setMass(float kilograms);

  Vec3 velocity() const { return m_velocity; }
  // Components along frozen axes are dropped. A kinematic body ignores it.
  void setVelocity(Vec3 metresPerSecond);
  Vec3 angularVelocity() const { return m_angularVelocity; }
  void setAngularVelocity(Vec3 radiansPerSecond);

  bool useGravity() const { return m_useGravity; }
  void setUseGravity(bool use);

  bool isKinematic() const { return m_kinematic; }
  void setKinematic(bool kinematic);

  RigidbodyConstraints constraints() const { return m_constraints; }
  // Replaces every flag: setConstraints(FreezePositionY) also releases any frozen rotation. Motion along the
  // axes it freezes stops at once. To clear one flag and keep the others:
  // setConstraints(constraints() & ~RigidbodyConstraints::FreezePositionY).
  void setConstraints(RigidbodyConstraints constraints);

  // Fraction of the linear (angular) velocity lost per second, 0 to 1; 0 (0.05) unless set.
  float drag() const { return m_drag; }
  void setDrag(float perSecond);
  float angularDrag() const { return m_angularDrag; }
  void setAngularDrag(float perSecond);

  // A force in newtons through the centre of mass, acting over the next physics step: the velocity changes by
  // force / mass * step length. Forces added before one step add up; the step uses them up.
  void addForce(Vec3 newtons);
  // An impulse in newton-seconds through the centre of mass: the velocity changes at once by impulse / mass.
  void addImpulse(Vec3 newtonSeconds);

  void onEnable() override;
  void onDisable() override;

  // The physics world's side, not for the game: what changed since the world last looked, and the velocity
  // that a step computed.
  struct Pending {
    Vec3 force{0.0f};
    bool velocityChanged = false;  // set velocity, impulses, frozen axes
    bool settingsChanged = true;   // mass, gravity, kinematic, constraints, drag
  };
  Pending& pending() { return m_pending; }
  void storeSimulatedVelocity(Vec3 linear, Vec3 angular) {
    m_velocity = linear;
    m_angularVelocity = angular;
  }
  // 1 along free axes, 0 along frozen ones.
  Vec3 linearFreedom() const;
  Vec3 angularFreedom() const;

 private:
  void refuse(const char* what, float value, float kept) const;

  float m_mass = 1.0f;
  Vec3 m_velocity{0.0f};
  Vec3 m_angularVelocity{0.0f};
  bool m_useGravity = true;
  bool m_kinematic = false;
  RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
  float m_drag = 0.0f;
  float m_angularDrag = 0.05f;
  Pending m_pending;
};

}  // namespace engine
