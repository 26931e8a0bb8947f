/*
 * Stores a body's settings and motion and records in m_pending what the physics world has to pick
 * up. Setters change a member and raise the matching flag; forces pile up in m_pending, while
 * impulses change the velocity directly. Enabling and disabling tell the world about the body.
 */
#include "engine/rigidbody.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace engine {

namespace {
bool frozen(RigidbodyConstraints set, RigidbodyConstraints flag) { return (set & flag) == flag; }
}  // namespace

Vec3 Rigidbody::linearFreedom() const {
  return {frozen(m_constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
          frozen(m_constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
          frozen(m_constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Vec3 Rigidbody::angularFreedom() const {
  return {frozen(m_constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
          frozen(m_constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
          frozen(m_constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

void Rigidbody::refuse(const char* what, float value, float kept) const {
  debugLog("Rigidbody on \"" + gameObject().path() + "\": " + what + " " + formatNumber(value) +
           " refused; keeping " + formatNumber(kept));
}

void Rigidbody::setMass(float kilograms) {
  // The negated test also refuses NaN, for which every ordered comparison is false; isfinite turns
  // away infinity.
  if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
    refuse("mass (it must be above 0)", kilograms, m_mass);
    return;
  }
  m_mass = kilograms;
  m_pending.settingsChanged = true;
}

void Rigidbody::setVelocity(Vec3 metresPerSecond) {
  if (m_kinematic) return;
  // Multiplying by 0 or 1 per axis drops the frozen parts: with FreezePositionY set, (3, 4, 5) is
  // stored as (3, 0, 5).
  m_velocity = metresPerSecond * linearFreedom();
  m_pending.velocityChanged = true;
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
  if (m_kinematic) return;
  m_angularVelocity = radiansPerSecond * angularFreedom();
  m_pending.velocityChanged = true;
}

void Rigidbody::setUseGravity(bool use) {
  if (use == m_useGravity) return;
  m_useGravity = use;
  m_pending.settingsChanged = true;
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic == m_kinematic) return;
  m_kinematic = kinematic;
  // Force gathered before the switch is dropped in either direction, so it cannot act in a later
  // step.
  m_pending.force = Vec3(0.0f);
  m_pending.settingsChanged = true;
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  m_constraints = constraints & RigidbodyConstraints::FreezeAll;
  // Motion the body already has must be masked here, since the velocity setters mask only the
  // values passed to them.
  m_velocity *= linearFreedom();
  m_angularVelocity *= angularFreedom();
  m_pending.velocityChanged = true;
  m_pending.settingsChanged = true;
}

void Rigidbody::setDrag(float perSecond) {
  if (!(perSecond >= 0.0f && perSecond <= 1.0f)) {
    refuse("drag (it must be from 0 to 1)", perSecond, m_drag);
    return;
  }
  m_drag = perSecond;
  m_pending.settingsChanged = true;
}

void Rigidbody::setAngularDrag(float perSecond) {
  if (!(perSecond >= 0.0f && perSecond <= 1.0f)) {
    refuse("angular drag (it must be from 0 to 1)", perSecond, m_angularDrag);
    return;
  }
  m_angularDrag = perSecond;
  m_pending.settingsChanged = true;
}

void Rigidbody::addForce(Vec3 newtons) {
  if (m_kinematic) return;
  // The raw sum is kept, with neither the frozen-axis mask nor the division by mass applied yet.
  m_pending.force += newtons;
}

void Rigidbody::addImpulse(Vec3 newtonSeconds) {
  if (m_kinematic) return;
  // With a mass of 2, an impulse of 10 along a free axis adds 5 to the velocity. The division
  // relies on setMass() keeping m_mass above 0.
  m_velocity += newtonSeconds / m_mass * linearFreedom();
  m_pending.velocityChanged = true;
}

void Rigidbody::onEnable() { engine().physics().bodyEnabled(*this); }

void Rigidbody::onDisable() { engine().physics().bodyDisabled(*this); }

}  // namespace engine
