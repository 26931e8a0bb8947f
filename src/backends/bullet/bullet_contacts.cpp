// Contacts that began, from Bullet's contact manifolds (Bullet 3, float build), and their reports.
//
// Bullet keeps a manifold for each pair of objects whose bounds overlap, with contact points up to about
// 2 cm apart. A pair of colliders begins touching when a point is kContactDistance (1 mm) apart or closer (or
// overlapping), and stays touching while Bullet keeps any point for it: the gap between the two distances keeps
// a resting contact from beginning again and again.

#include <algorithm>

#include "backends/bullet/bullet_world_impl.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/rigidbody.hpp"

namespace engine {

namespace bullet {

namespace {

uint64_t pairKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

ContactTracker::Side sideOf(const ShapeRecord& shape) {
  return {shape.collider, shape.object, shape.body ? shape.body->object : nullptr,
          shape.body ? shape.body->component : nullptr, shape.trigger};
}

}  // namespace

ShapeRecord* shapeOf(const btCollisionObject& object, int childIndex) {
  if (object.getUserIndex() == kShapeObject) return static_cast<ShapeRecord*>(object.getUserPointer());
  if (object.getUserIndex() != kBodyObject) return nullptr;
  auto* body = static_cast<BodyRecord*>(object.getUserPointer());
  if (!body->compound) return body->solids.empty() ? nullptr : body->solids[0];
  if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
  return body->solids[static_cast<size_t>(childIndex)];
}

void ContactTracker::update(btCollisionDispatcher& dispatcher, std::vector<Begin>& began) {
  m_candidates.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold.getNumContacts();
    if (points == 0) continue;
    const btCollisionObject& object0 = *manifold.getBody0();
    const btCollisionObject& object1 = *manifold.getBody1();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      ShapeRecord* shape0 = shapeOf(object0, point.m_index0);
      ShapeRecord* shape1 = shapeOf(object1, point.m_index1);
      if (!shape0 || !shape1 || !shape0->collider || !shape1->collider) continue;
      // Bullet's normal points from object 1 to object 0; the pair is named by the collider enabled first.
      const bool zeroFirst = shape0->id < shape1->id;
      const Vec3 normal = toVec(point.m_normalWorldOnB);
      m_candidates.push_back({zeroFirst ? pairKey(shape0->id, shape1->id) : pairKey(shape1->id, shape0->id),
                              zeroFirst ? shape0 : shape1, zeroFirst ? shape1 : shape0, point.getDistance(),
                              toVec((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                              zeroFirst ? normal : -normal});
    }
  }
  std::sort(m_candidates.begin(), m_candidates.end(), [](const Candidate& x, const Candidate& y) {
    return x.key != y.key ? x.key < y.key : x.distance < y.distance;
  });
  m_next.clear();
  const size_t firstBegin = began.size();
  for (size_t i = 0; i < m_candidates.size(); ++i) {
    const Candidate& c = m_candidates[i];
    if (i > 0 && m_candidates[i - 1].key == c.key) continue;  // the closest point of each pair comes first
    if (std::binary_search(m_touching.begin(), m_touching.end(), c.key)) {
      m_next.push_back(c.key);
    } else if (c.distance <= kContactDistance) {
      m_next.push_back(c.key);
      began.push_back({sideOf(*c.a), sideOf(*c.b), c.point, c.normalTowardsA});
    }
  }
  m_touching.swap(m_next);
  std::stable_partition(began.begin() + static_cast<std::ptrdiff_t>(firstBegin), began.end(),
                        [](const Begin& b) { return b.a.trigger || b.b.trigger; });
}

}  // namespace bullet

void BulletPhysicsWorld::Impl::reportContacts() {
  began.clear();
  contacts.update(dispatcher, began);
  if (began.empty()) return;
  using Side = bullet::ContactTracker::Side;
  reporting = true;
  auto trigger = [this](const Side& receiver, Collider& other) {
    engine->sendTriggerEnter(*receiver.object, other);
    if (receiver.bodyObject && receiver.bodyObject != receiver.object) {
      engine->sendTriggerEnter(*receiver.bodyObject, other);
    }
  };
  auto collision = [this](const Side& receiver, const Side& other, Vec3 point, Vec3 normal) {
    Collision report;
    report.collider = other.collider;
    report.gameObject = other.object;
    report.rigidbody = other.rigidbody;
    report.point = point;
    report.normal = normal;
    engine->sendCollisionEnter(*receiver.object, report);
    if (receiver.bodyObject && receiver.bodyObject != receiver.object) {
      engine->sendCollisionEnter(*receiver.bodyObject, report);
    }
  };
  // Every report of the step is delivered, even when an earlier one destroyed or switched off one of the
  // colliders: its own components are skipped by the engine, the other side still hears of it.
  for (const bullet::ContactTracker::Begin& begin : began) {
    if (begin.a.trigger || begin.b.trigger) {
      trigger(begin.a, *begin.b.collider);
      trigger(begin.b, *begin.a.collider);
    } else {
      collision(begin.a, begin.b, begin.point, begin.normalTowardsA);
      collision(begin.b, begin.a, begin.point, -begin.normalTowardsA);
    }
  }
  reporting = false;
}

}  // namespace engine
