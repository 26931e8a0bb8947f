#pragma once
// The inside of BulletPhysicsWorld, shared by its files: bullet_sync.cpp brings colliders and bodies over,
// bullet_shapes.cpp builds Bullet shapes from colliders, bullet_contacts.cpp finds and reports the contacts
// that began, bullet_raycast.cpp casts rays, bullet_physics_world.cpp runs the step.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/bullet/bullet_physics_world.hpp"
#include "backends/bullet/bullet_records.hpp"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace engine::bullet {

// Broadphase filter: pairs of one body, pairs of two static colliders and pairs of layers that do not touch
// never reach the narrowphase. Reads only the user indices, so it costs no pointer chasing.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : m_world(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const PhysicsWorld& m_world;
};

// Keeps the pairs of colliders in contact from one step to the next and tells which began.
class ContactTracker {
 public:
  // One collider of a pair, as it was when the contact was found: a report may disable it before the
  // others are delivered.
  struct Side {
    Collider* collider;
    GameObject* object;
    GameObject* bodyObject;  // the object of the body it moves with, or null
    Rigidbody* rigidbody;
    bool trigger;
  };
  struct Begin {
    Side a;  // the collider enabled first
    Side b;
    Vec3 point;
    Vec3 normalTowardsA;
  };
  // Reads Bullet's contact manifolds after a step; fills `began` in report order (triggers first).
  void update(btCollisionDispatcher& dispatcher, std::vector<Begin>& began);
  void clear() { m_touching.clear(); }

 private:
  struct Candidate {
    uint64_t key;
    ShapeRecord* a;
    ShapeRecord* b;
    float distance;
    Vec3 point;
    Vec3 normalTowardsA;
  };
  std::vector<Candidate> m_candidates;
  std::vector<uint64_t> m_touching;  // sorted pair keys
  std::vector<uint64_t> m_next;
};

// The collider a contact point or ray hit names: a Bullet object and, for compound bodies, the child index.
ShapeRecord* shapeOf(const btCollisionObject& object, int childIndex);

// Builds the Bullet shape of a collider for the given lossy scale of its object.
std::unique_ptr<btCollisionShape> buildShape(const Collider& collider, Vec3 lossyScale);
// World pose of the collider's centre: the object's world pose with the centre applied.
btTransform colliderWorldPose(const Collider& collider);
btTransform objectWorldPose(const GameObject& object);

}  // namespace engine::bullet

namespace engine {

struct BulletPhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner);
  ~Impl();

  // --- bullet_sync.cpp
  // Brings every change since the last sync over to Bullet.
  void sync();
  void applyBodyState();        // forces, velocities and settings of bodies; places their triggers
  void writeBack();             // dynamic bodies to their transforms, velocities to their components
  void takeStructure();         // destroyed objects, enabled and disabled components
  void takeMovedTransforms();
  void visitMoved(GameObject& object);
  void resolveOwner(bullet::ShapeRecord& shape);
  bullet::BodyRecord* findOwner(const GameObject& object) const;
  void retire(bullet::ShapeRecord& shape);
  void unplace(bullet::ShapeRecord& shape);
  void placeStatic(bullet::ShapeRecord& shape);
  void moveStatic(bullet::ShapeRecord& shape);
  void unplaceBody(bullet::BodyRecord& body);
  void buildBody(bullet::BodyRecord& body);
  void moveBody(bullet::BodyRecord& body);
  void updateBodyChild(bullet::BodyRecord& body, bullet::ShapeRecord& shape);
  void applySettings(bullet::BodyRecord& body);
  void detach(bullet::ShapeRecord& shape);
  void sortBodies();
  void refilterAll();
  void addObject(btCollisionObject& object, bool sleeping);
  void removeObject(btCollisionObject& object);
  void queueShape(bullet::ShapeRecord& shape);

  // --- bullet_contacts.cpp
  void reportContacts();

  PhysicsWorld& owner;
  Engine* engine = nullptr;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  bullet::PairFilter filter{owner};

  std::unordered_map<const Collider*, std::unique_ptr<bullet::ShapeRecord>> shapes;
  std::unordered_map<const Rigidbody*, std::unique_ptr<bullet::BodyRecord>> bodies;
  std::vector<bullet::BodyRecord*> bodyOrder;  // by depth, then id: parents are written back first
  // The records of each object that has any, for the walks over moved subtrees.
  struct Node {
    bullet::BodyRecord* body = nullptr;
    std::vector<bullet::ShapeRecord*> shapes;
  };
  std::unordered_map<const GameObject*, Node> nodes;

  std::vector<bullet::ShapeRecord*> addedShapes;
  std::vector<bullet::ShapeRecord*> changedShapes;
  std::vector<std::unique_ptr<bullet::ShapeRecord>> retiredShapes;
  std::vector<std::unique_ptr<bullet::BodyRecord>> retiredBodies;
  std::vector<bullet::ShapeRecord*> ownerChecks;  // colliders near a body that came or went
  bool orderDirty = false;      // bodyOrder needs sorting
  bool settingsDirty = false;   // layer pairs or gravity changed
  bool reporting = false;       // contact reports are running: ray casts use the world as it is
  uint32_t nextShapeId = 1;
  uint32_t nextBodyId = 1;

  std::vector<Transform*> moved;
  std::vector<GameObject*> walk;
  bullet::ContactTracker contacts;
  std::vector<bullet::ContactTracker::Begin> began;
};

}  // namespace engine
