/*
 * Stores collider settings and reports their changes to the physics world. Each setter returns
 * early on an equal value, otherwise stores it and calls changed(), so a repeated set costs the
 * world nothing.
 */
#include "engine/collider.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/rigidbody.hpp"

namespace engine {

void Collider::changed() {
  // Counted even while the collider is off, when the world is not called, so the change still
  // shows in revision().
  ++m_revision;
  if (isActiveAndEnabled()) engine().physics().colliderChanged(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == m_trigger) return;
  m_trigger = trigger;
  changed();
}

void Collider::setCenter(Vec3 localCenter) {
  if (localCenter == m_center) return;
  m_center = localCenter;
  changed();
}

Rigidbody* Collider::attachedRigidbody() const {
  for (GameObject* object = &gameObject(); object; object = object->parent()) {
    // A disabled body does not end the search; the walk goes on to the parent.
    if (Rigidbody* body = object->getComponent<Rigidbody>(); body && body->enabled()) return body;
  }
  return nullptr;
}

void Collider::onEnable() { engine().physics().colliderEnabled(*this); }

void Collider::onDisable() { engine().physics().colliderDisabled(*this); }

void BoxCollider::setSize(Vec3 size) {
  // The sign goes before the comparison: (-1, 1, 1) on a default box counts as no change.
  size = glm::abs(size);
  if (size == m_size) return;
  m_size = size;
  changed();
}

void SphereCollider::setRadius(float radius) {
  radius = std::abs(radius);
  if (radius == m_radius) return;
  m_radius = radius;
  changed();
}

void CapsuleCollider::setRadius(float radius) {
  radius = std::abs(radius);
  if (radius == m_radius) return;
  m_radius = radius;
  changed();
}

void CapsuleCollider::setHeight(float height) {
  height = std::abs(height);
  if (height == m_height) return;
  m_height = height;
  changed();
}

void CapsuleCollider::setDirection(Axis axis) {
  if (axis == m_direction) return;
  m_direction = axis;
  changed();
}

const std::string& Collision::tag() const {
  ENGINE_ASSERT(gameObject, "a reported collision always names the other object");
  return gameObject->tag();
}

}  // namespace engine
