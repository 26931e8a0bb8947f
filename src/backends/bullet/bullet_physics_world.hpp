#pragma once
// The physics world on Bullet 3 (libbullet-dev, float build): rigid bodies, box, sphere and capsule
// colliders, trigger and collision contacts, layers and ray casts, for headless and windowed runs alike.
//
// Each engine step is one Bullet step of exactly that length (stepSimulation(dt, 0)), so a run is
// repeatable. Before it, only what changed is brought over: colliders and bodies enabled, disabled or
// destroyed, transforms that moved (Engine::takeChangedTransforms), and what components asked of their
// bodies. After it, dynamic bodies are written back to their transforms and the contacts that began are
// reported, triggers first, each group in the order in which the colliders were enabled.
//
// Limits: contacts are found at the poses that the step starts from (a body that moves into a trigger under
// its own velocity reports it one step later); a collider counts as touching from kContactDistance (1 mm) or
// less until Bullet drops the contact (about 2 cm apart), except that two boxes or two spheres begin only once
// they meet (Bullet's exact tests for those pairs report no gap); the centre of mass of a body is its object's
// origin; solid colliders of one body collide with the layer of the body's object; non-uniform scale under a
// rotated parent is approximated by the lossy scale. Bodies never sleep, so impulses always act.

#include <memory>

#include "engine/physics.hpp"

namespace engine {

class BulletPhysicsWorld final : public PhysicsWorld {
 public:
  BulletPhysicsWorld();
  ~BulletPhysicsWorld() override;

  void step(Engine& engine, double seconds) override;
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoDistanceLimit,
                                    uint32_t layerMask = kAllLayers) override;

  void colliderEnabled(Collider& collider) override;
  void colliderDisabled(Collider& collider) override;
  void colliderChanged(Collider& collider) override;
  void bodyEnabled(Rigidbody& body) override;
  void bodyDisabled(Rigidbody& body) override;

  // For tests and benchmarks: how many Bullet collision objects are in the world after the last sync.
  int bulletObjectCount() const;

  struct Impl;

 protected:
  void settingsChanged() override;

 private:
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
