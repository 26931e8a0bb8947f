#pragma once
// The pose of a GameObject: local position, rotation and scale relative to its parent, and the world pose
// derived from the chain of parents. World values are computed on demand (hierarchies are shallow).
// Every change of the local pose or of the parent is recorded once on the Engine (takeChangedTransforms), so
// the physics world syncs only what moved instead of polling every collider each step.

#include <vector>

#include "engine/math.hpp"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : m_owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return m_owner; }

  Vec3 localPosition() const { return m_localPosition; }
  Quat localRotation() const { return m_localRotation; }
  Vec3 localScale() const { return m_localScale; }
  void setLocalPosition(Vec3 p) {
    m_localPosition = p;
    changed();
  }
  void setLocalRotation(Quat r) {
    m_localRotation = glm::normalize(r);
    changed();
  }
  void setLocalScale(Vec3 s) {
    m_localScale = s;
    changed();
  }
  Vec3 localEulerAngles() const { return eulerDegrees(m_localRotation); }
  void setLocalEulerAngles(Vec3 degrees) {
    m_localRotation = fromEulerDegrees(degrees);
    changed();
  }

  // World pose.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;  // product of the scales up the chain; exact without skew
  Vec3 eulerAngles() const { return eulerDegrees(rotation()); }
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  void setEulerAngles(Vec3 degrees) { setRotation(fromEulerDegrees(degrees)); }
  Mat4 localToWorld() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  // Moves by `delta`, read along the object's own axes (Space::Self) or the world axes.
  void translate(Vec3 delta, Space space = Space::Self);
  // Turns by Euler angles about the object's own axes (Space::Self) or the world axes.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  // Turns so that forward points at `target` and up stays as close to `worldUp` as possible.
  void lookAt(Vec3 target, Vec3 worldUp = kUp);

  Transform* parent() const { return m_parent; }
  const std::vector<Transform*>& children() const { return m_children; }
  int childCount() const { return static_cast<int>(m_children.size()); }
  Transform* child(int index) const;
  bool isChildOf(const Transform& other) const;  // true for itself and for every ancestor

 private:
  friend class GameObject;
  friend class Engine;
  // Reparenting goes through GameObject::setParent, which also refreshes activation and layers.
  void attach(Transform* parent, bool keepWorldPose);
  // Queues this transform on the Engine's list of changed transforms, once until the list is taken.
  void changed() {
    if (!m_changeQueued) queueChange();
  }
  void queueChange();

  GameObject& m_owner;
  Vec3 m_localPosition{0.0f};
  Quat m_localRotation = kIdentity;
  Vec3 m_localScale{1.0f};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  bool m_changeQueued = false;
};

}  // namespace engine
