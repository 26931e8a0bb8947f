#pragma once
// What the Bullet world keeps for each collider and body it mirrors, shared by the files of the backend.
// Bullet 3 (float build); nothing here is seen by components.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.hpp"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::bullet {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// What a Bullet collision object's user index says its user pointer is.
enum ObjectKind : int { kShapeObject = 1, kBodyObject = 2 };

struct BodyRecord;

// One enabled collider.
struct ShapeRecord {
  Collider* collider = nullptr;  // null once disabled; the record then waits for the next sync to go
  GameObject* object = nullptr;
  uint32_t id = 0;               // order of enabling, for reports in a fixed order
  BodyRecord* body = nullptr;    // the body it moves with; null for a static collider
  bool trigger = false;
  bool placed = false;           // part of the Bullet world (its own object, or a child of its body)
  bool queued = false;           // on the list of changed shapes
  uint32_t revision = 0;         // the collider's revision the shape was built from
  Vec3 builtScale{0.0f};         // the lossy scale the shape was built for
  int layer = 0;
  std::unique_ptr<btCollisionShape> shape;
  // Static colliders and the triggers of bodies have an object of their own; solid colliders of bodies are a
  // child of the body's shape.
  std::unique_ptr<btCollisionObject> standalone;
  int childIndex = -1;
  btTransform localToBody = btTransform::getIdentity();
};

// One enabled Rigidbody.
struct BodyRecord {
  Rigidbody* component = nullptr;  // null once disabled
  GameObject* object = nullptr;
  uint32_t id = 0;
  int depth = 0;                   // of its object in the hierarchy: parents are written back first
  bool rebuild = true;             // its shapes, mass or kind changed: make the Bullet body anew
  bool moved = false;              // its transform moved it since the last step
  bool kinematic = false;
  std::vector<ShapeRecord*> solids;    // in order of their ids; child i of the compound is solids[i]
  std::vector<ShapeRecord*> triggers;
  std::unique_ptr<btCompoundShape> compound;  // unless the body is one solid collider at its origin
  std::unique_ptr<btRigidBody> body;
};

}  // namespace engine::bullet
