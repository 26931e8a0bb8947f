// Ray casts against the Bullet world (Bullet 3, float build): the nearest solid collider whose layer is in
// the mask. A ray without a distance limit is cut where it leaves the bounds of everything in the world, so
// the hit point keeps float precision. A ray that starts inside a collider does not hit that collider.

#include <cmath>

#include "backends/bullet/bullet_world_impl.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"

namespace engine {

using bullet::ShapeRecord;

namespace {

bool hittable(const ShapeRecord& shape, uint32_t layerMask) {
  return !shape.trigger && shape.collider && shape.collider->isActiveAndEnabled() &&
         ((layerMask >> shape.object->layer()) & 1u);
}

class NearestHit final : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestHit(uint32_t layerMask) : m_layerMask(layerMask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() != bullet::kShapeObject) return true;  // a body: its parts are tested one by one
    return hittable(*static_cast<const ShapeRecord*>(object->getUserPointer()), m_layerMask);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ShapeRecord* shape = bullet::shapeOf(*result.m_collisionObject, child);
    if (!shape || !hittable(*shape, m_layerMask)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    m_shape = shape;
    m_normal = normalInWorldSpace ? result.m_hitNormalLocal
                                  : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }

  ShapeRecord* shape() const { return m_shape; }
  btVector3 normal() const { return m_normal; }

 private:
  uint32_t m_layerMask;
  ShapeRecord* m_shape = nullptr;
  btVector3 m_normal{0, 0, 0};
};

}  // namespace

std::optional<RaycastHit> BulletPhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                      uint32_t layerMask) {
  const float length2 = glm::dot(direction, direction);
  if (!(maxDistance > 0.0f) || !(length2 > 0.0f) || !std::isfinite(length2) || layerMask == 0 ||
      !std::isfinite(origin.x + origin.y + origin.z)) {
    return std::nullopt;
  }
  Impl& impl = *m_impl;
  // A report may cast rays; the world is then left as the step made it.
  if (!impl.reporting) impl.sync();
  if (impl.world.getNumCollisionObjects() == 0) return std::nullopt;

  const Vec3 unit = direction / std::sqrt(length2);
  btVector3 low, high;
  impl.broadphase.getBroadphaseAabb(low, high);
  const Vec3 middle = bullet::toVec((low + high) * 0.5f);
  const float reach = glm::length(origin - middle) + glm::length(bullet::toVec(high - low)) * 0.5f + 1.0f;
  const float length = std::min(maxDistance, reach);
  const btVector3 from = bullet::toBt(origin);
  const btVector3 to = bullet::toBt(origin + unit * length);

  NearestHit nearest(layerMask);
  impl.world.rayTest(from, to, nearest);
  ShapeRecord* shape = nearest.shape();
  if (!shape) return std::nullopt;
  RaycastHit hit;
  hit.collider = shape->collider;
  hit.gameObject = shape->object;
  hit.rigidbody = shape->body ? shape->body->component : nullptr;
  hit.distance = nearest.m_closestHitFraction * length;
  hit.point = origin + unit * hit.distance;
  const btVector3 normal = nearest.normal();
  hit.normal = normal.length2() > 0 ? bullet::toVec(normal.normalized()) : -unit;
  return hit;
}

}  // namespace engine
