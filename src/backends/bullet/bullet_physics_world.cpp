// The Bullet world's step and the calls of the physics components (Bullet 3, float build). See the header
// for what a step does and its limits.

#include "backends/bullet/bullet_physics_world.hpp"

#include <algorithm>

#include "backends/bullet/bullet_world_impl.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/rigidbody.hpp"

namespace engine {

using bullet::BodyRecord;
using bullet::ShapeRecord;

namespace bullet {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  // User index 3 is the id of the body an object moves with, 0 for a static collider.
  const int ownerA = a->getUserIndex3();
  const int ownerB = b->getUserIndex3();
  if (ownerA == ownerB) return false;  // two static colliders, or two parts of one body
  return m_world.layersTouch(a->getUserIndex2(), b->getUserIndex2());
}

}  // namespace bullet

BulletPhysicsWorld::Impl::Impl(PhysicsWorld& world) : owner(world) {
  this->world.setGravity(bullet::toBt(owner.gravity()));
  // Static colliders sleep and are updated by hand when they move, so a step costs nothing for the
  // colliders that stand still.
  this->world.setForceUpdateAllAabbs(false);
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

BulletPhysicsWorld::Impl::~Impl() {
  for (auto& [component, record] : shapes) unplace(*record);
  for (auto& record : retiredShapes) unplace(*record);
  for (auto& [component, record] : bodies) unplaceBody(*record);
  for (auto& record : retiredBodies) unplaceBody(*record);
}

BulletPhysicsWorld::BulletPhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {}

BulletPhysicsWorld::~BulletPhysicsWorld() = default;

int BulletPhysicsWorld::bulletObjectCount() const { return m_impl->world.getNumCollisionObjects(); }

void BulletPhysicsWorld::settingsChanged() { m_impl->settingsDirty = true; }

void BulletPhysicsWorld::step(Engine& engine, double seconds) {
  Impl& impl = *m_impl;
  impl.engine = &engine;
  impl.sync();
  impl.applyBodyState();
  const auto dt = static_cast<btScalar>(seconds);
  // One Bullet step of exactly this length: no substeps, no interpolation, so runs repeat exactly.
  impl.world.stepSimulation(dt, 0, dt);
  impl.writeBack();
  impl.reportContacts();
}

void BulletPhysicsWorld::colliderEnabled(Collider& collider) {
  Impl& impl = *m_impl;
  impl.engine = &collider.engine();
  auto& slot = impl.shapes[&collider];
  ENGINE_ASSERT(!slot, "a collider is enabled twice without being disabled");
  slot = std::make_unique<ShapeRecord>();
  ShapeRecord& record = *slot;
  record.collider = &collider;
  record.object = &collider.gameObject();
  record.id = impl.nextShapeId++;
  record.trigger = collider.isTrigger();
  record.revision = collider.revision();
  impl.nodes[record.object].shapes.push_back(&record);
  impl.addedShapes.push_back(&record);
}

void BulletPhysicsWorld::colliderDisabled(Collider& collider) {
  auto it = m_impl->shapes.find(&collider);
  if (it == m_impl->shapes.end()) return;  // a destroyed object's collider, retired already
  m_impl->retire(*it->second);
}

void BulletPhysicsWorld::colliderChanged(Collider& collider) {
  auto it = m_impl->shapes.find(&collider);
  if (it != m_impl->shapes.end()) m_impl->queueShape(*it->second);
}

void BulletPhysicsWorld::bodyEnabled(Rigidbody& body) {
  Impl& impl = *m_impl;
  impl.engine = &body.engine();
  auto& slot = impl.bodies[&body];
  ENGINE_ASSERT(!slot, "a body is enabled twice without being disabled");
  slot = std::make_unique<BodyRecord>();
  BodyRecord& record = *slot;
  record.component = &body;
  record.object = &body.gameObject();
  record.id = impl.nextBodyId++;
  for (const GameObject* o = record.object->parent(); o; o = o->parent()) ++record.depth;
  body.pending().settingsChanged = true;
  body.pending().velocityChanged = true;
  Impl::Node& node = impl.nodes[record.object];
  // A second Rigidbody on one object is left out: the first one carries the object's colliders.
  if (!node.body) node.body = &record;
  impl.bodyOrder.push_back(&record);
  impl.orderDirty = true;
  // The colliders below may have belonged to another body, or to none.
  std::vector<const GameObject*> walk{record.object};
  while (!walk.empty()) {
    const GameObject* object = walk.back();
    walk.pop_back();
    for (const Transform* child : object->transform().children()) walk.push_back(&child->gameObject());
    auto found = impl.nodes.find(object);
    if (found == impl.nodes.end()) continue;
    for (ShapeRecord* shape : found->second.shapes) impl.ownerChecks.push_back(shape);
  }
}

void BulletPhysicsWorld::bodyDisabled(Rigidbody& body) {
  Impl& impl = *m_impl;
  auto it = impl.bodies.find(&body);
  if (it == impl.bodies.end()) return;
  BodyRecord& record = *it->second;
  record.component = nullptr;
  auto node = impl.nodes.find(record.object);
  if (node != impl.nodes.end() && node->second.body == &record) {
    node->second.body = nullptr;
    for (BodyRecord* other : impl.bodyOrder) {
      if (other != &record && other->object == record.object) {
        node->second.body = other;
        break;
      }
    }
    if (!node->second.body && node->second.shapes.empty()) impl.nodes.erase(node);
  }
  impl.bodyOrder.erase(std::find(impl.bodyOrder.begin(), impl.bodyOrder.end(), &record));
  // Its colliders go to the body above, or become static.
  impl.ownerChecks.insert(impl.ownerChecks.end(), record.solids.begin(), record.solids.end());
  impl.ownerChecks.insert(impl.ownerChecks.end(), record.triggers.begin(), record.triggers.end());
  impl.retiredBodies.push_back(std::move(it->second));
  impl.bodies.erase(it);
}

}  // namespace engine
