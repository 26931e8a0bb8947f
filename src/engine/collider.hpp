#pragma once
// Colliders: the shapes that make contacts and stop ray casts. A collider follows its object's world pose and
// scale; `center` is in the object's own axes and scales with it. A collider on an object with a Rigidbody,
// or below one, moves with that body (several of them make one compound body); any other collider is static
// (it may still be moved through its transform, and the world places it there before the next step).
//
// A trigger makes no physical response: it only reports onTriggerEnter. Two solid colliders report
// onCollisionEnter. Either kind of report needs at least one of the two colliders to belong to a body, and
// their objects' layers must touch (PhysicsWorld::setLayersTouch). Reports go to the components of the
// collider's object and, when the collider sits on a child of its body, of the body's object as well.
// A solid collider of a body collides with the layer of the body's object.

#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };

  Shape shape() const { return m_shape; }

  bool isTrigger() const { return m_trigger; }
  void setTrigger(bool trigger);

  Vec3 center() const { return m_center; }
  void setCenter(Vec3 localCenter);

  // The body this collider moves with: the nearest enabled Rigidbody on its object or above it; null when
  // static.
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

  // Bumped by every change of shape, size, centre or trigger flag; the physics world compares it.
  uint32_t revision() const { return m_revision; }

 protected:
  explicit Collider(Shape shape) : m_shape(shape) {}
  void changed();

 private:
  Shape m_shape;
  Vec3 m_center{0.0f};
  bool m_trigger = false;
  uint32_t m_revision = 0;
};

// A box of `size` (1 x 1 x 1 unless set) along the object's axes.
class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  Vec3 size() const { return m_size; }
  // Negative components count as their size.
  void setSize(Vec3 size);

 private:
  Vec3 m_size{1.0f};
};

// A sphere of `radius` (0.5 unless set); with a non-uniform scale the largest axis scales the radius.
class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(Shape::Sphere) {}
  float radius() const { return m_radius; }
  void setRadius(float radius);

 private:
  float m_radius = 0.5f;
};

// A capsule along one of the object's axes: `height` is its whole length, caps included (2 unless set), and
// never shorter than two radii; `radius` is 0.5 unless set.
class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };
  CapsuleCollider() : Collider(Shape::Capsule) {}
  float radius() const { return m_radius; }
  void setRadius(float radius);
  float height() const { return m_height; }
  void setHeight(float height);
  Axis direction() const { return m_direction; }
  void setDirection(Axis axis);

 private:
  float m_radius = 0.5f;
  float m_height = 2.0f;
  Axis m_direction = Axis::Y;
};

// A contact between two solid colliders, as the receiving side sees it.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object (destroyed perhaps, but still readable)
  Rigidbody* rigidbody = nullptr;    // the body the other collider moves with, or null
  Vec3 point{0.0f};                  // a world point of the contact
  Vec3 normal{0.0f};                 // contact normal, pointing from the other collider towards the receiver
  // The other object's tag.
  const std::string& tag() const;
};

}  // namespace engine
