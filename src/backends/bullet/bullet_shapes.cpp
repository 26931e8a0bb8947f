// Bullet shapes from colliders (Bullet 3, float build). Sizes are baked into the shapes with the object's
// lossy scale, so a scale change rebuilds the shape; Bullet's own local scaling is not used.

#include <algorithm>
#include <cmath>

#include "backends/bullet/bullet_world_impl.hpp"
#include "engine/collider.hpp"
#include "engine/game_object.hpp"

namespace engine::bullet {

namespace {

// Bullet needs a little thickness; flat or zero-sized colliders get this much.
constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

float largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

std::unique_ptr<btCollisionShape> buildShape(const Collider& collider, Vec3 lossyScale) {
  const Vec3 scale = glm::abs(lossyScale);
  switch (collider.shape()) {
    case Collider::Shape::Box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      const Vec3 half = glm::max(box.size() * scale * 0.5f, Vec3(kMinExtent));
      auto shape = std::make_unique<btBoxShape>(toBt(half));
      // Bullet rounds a box's edges by its margin, which must not exceed the box.
      shape->setMargin(std::min(kDefaultMargin, std::min({half.x, half.y, half.z})));
      return shape;
    }
    case Collider::Shape::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(collider);
      return std::make_unique<btSphereShape>(std::max(sphere.radius() * largest(scale), kMinExtent));
    }
    case Collider::Shape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      const int axis = static_cast<int>(capsule.direction());
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float radius = std::max(capsule.radius() * across, kMinExtent);
      const float between = std::max(capsule.height() * scale[axis] - 2.0f * radius, 0.0f);
      switch (capsule.direction()) {
        case CapsuleCollider::Axis::X: return std::make_unique<btCapsuleShapeX>(radius, between);
        case CapsuleCollider::Axis::Y: return std::make_unique<btCapsuleShape>(radius, between);
        case CapsuleCollider::Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, between);
      }
      break;
    }
  }
  return std::make_unique<btSphereShape>(kMinExtent);
}

btTransform objectWorldPose(const GameObject& object) {
  const Transform& transform = object.transform();
  return btTransform(toBt(transform.rotation()), toBt(transform.position()));
}

btTransform colliderWorldPose(const Collider& collider) {
  const Transform& transform = collider.gameObject().transform();
  const Vec3 center = collider.center();
  const Vec3 position = center == Vec3(0.0f) ? transform.position()
                                              : Vec3(transform.localToWorld() * Vec4(center, 1.0f));
  return btTransform(toBt(transform.rotation()), toBt(position));
}

}  // namespace engine::bullet
