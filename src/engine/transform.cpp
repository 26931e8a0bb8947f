/*
 * Computes world poses by recursing up the parent chain and turns world-space requests back into
 * local values, which are the only pose stored. Nothing is cached, so a moved parent shows in its
 * descendants at the next read. Each setter here also calls changed(), which puts the transform on
 * the Engine's list once until that list is taken.
 */
#include "engine/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assert.hpp"
#include "engine/engine.hpp"

namespace engine {

// The rightmost factor acts first: scale, then rotation, then translation, then the parent's
// matrix. With an unrotated parent at x = 10 and scale 2, a child at local x = 1 lands at world x
// = 12.
Mat4 Transform::localToWorld() const {
  Mat4 local = glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
               glm::scale(Mat4(1.0f), m_localScale);
  return m_parent ? m_parent->localToWorld() * local : local;
}

Vec3 Transform::position() const {
  if (!m_parent) return m_localPosition;
  return Vec3(m_parent->localToWorld() * Vec4(m_localPosition, 1.0f));
}

Quat Transform::rotation() const {
  return m_parent ? glm::normalize(m_parent->rotation() * m_localRotation) : m_localRotation;
}

Vec3 Transform::lossyScale() const {
  return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

// The flag is raised here so that further calls to changed() skip queueing.
void Transform::queueChange() {
  m_changeQueued = true;
  m_owner.engine().queueChangedTransform(*this);
}

void Transform::setPosition(Vec3 world) {
  changed();
  if (!m_parent) {
    m_localPosition = world;
    return;
  }
  // Undoes the parent's full matrix, scale included: under a parent at x = 10 with scale 2, world
  // x = 14 is stored as local x = 2.
  m_localPosition = Vec3(glm::inverse(m_parent->localToWorld()) * Vec4(world, 1.0f));
}

void Transform::setRotation(Quat world) {
  changed();
  world = glm::normalize(world);
  m_localRotation = m_parent ? glm::normalize(glm::inverse(m_parent->rotation()) * world) : world;
}

void Transform::translate(Vec3 delta, Space space) {
  // Self turns the delta by the world rotation but does not scale it, so distances stay in world
  // units.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 degrees, Space space) {
  const Quat turn = fromEulerDegrees(degrees);
  if (space == Space::Self) {
    changed();
    // Multiplying on the right turns about the object's own axes; the World branch multiplies on
    // the left to turn about the world's.
    m_localRotation = glm::normalize(m_localRotation * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  const Vec3 direction = target - position();
  // The squared length is compared, so this means closer than about 0.000001 units, where no
  // direction can be derived.
  if (glm::dot(direction, direction) < 1e-12f) return;  // already there: keep the current facing
  setRotation(lookRotation(direction, worldUp));
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return m_children[static_cast<size_t>(index)];
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->m_parent) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::attach(Transform* parent, bool keepWorldPose) {
  // isChildOf counts the object itself, so this check also covers parenting an object to itself.
  ENGINE_ASSERT(!parent || !parent->isChildOf(*this), "an object cannot become a child of its own child");
  if (parent == m_parent) return;
  changed();
  // The world pose must be read before m_parent changes, because it is derived through the old
  // chain.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  if (m_parent) {
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  m_parent = parent;
  // A new child goes last among its siblings. Without keepWorldPose its local values stay as they
  // are, so its world pose follows the new parent.
  if (parent) parent->m_children.push_back(this);
  if (keepWorldPose) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    const Vec3 parentScale = m_parent ? m_parent->lossyScale() : Vec3(1.0f);
    // Per axis, world scale 6 under a parent scale of 2 gives local 3. A zero parent scale would
    // divide by zero, so that axis takes the world scale instead.
    m_localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                        parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                        parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
}

}  // namespace engine
