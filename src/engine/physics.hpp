#pragma once
// The physics world as the frame loop, the physics components and the scenes see it. The Bullet backend
// implements it; NullPhysicsWorld simulates nothing (bodies keep the velocity they are given, no contacts,
// no ray hits). Units: metres, seconds, kilograms; x right, y up, z forward.
//
// Layers: every object has a layer (0 to 31). The scene decides which pairs of layers touch (all of them
// until it says otherwise, and again after every scene load). Only colliders whose layers touch make
// contacts; ray casts take a mask of the layers they may hit instead.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math.hpp"
#include "engine/service.hpp"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Rigidbody;
class Transform;
struct Collision;

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr float kNoDistanceLimit = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
// A contact begins when two colliders meet, or when their surfaces come this close (in metres): a body held
// just short of a wall still feels it. A world says which pairs of shapes, if any, begin only once they meet.
// A contact may last until the two are somewhat further apart, so that a resting one does not begin again
// every step.
inline constexpr float kContactDistance = 0.001f;

// The layer mask of the given layers: layerMask({0, 8}) hits layers 0 and 8.
uint32_t layerMask(std::initializer_list<int> layers);

// The nearest collider along a ray.
struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;    // the body the collider moves with, or null for a static collider
  Vec3 point{0.0f};                  // world position of the hit
  Vec3 normal{0.0f};                 // surface normal at the hit, facing the ray's origin
  float distance = 0.0f;             // from the ray's origin to `point`
};

class PhysicsWorld : public Service {
 public:
  PhysicsWorld();

  // One physics step of `seconds`, after every component's fixedUpdate: bring colliders moved through their
  // transforms (and the objects that became inactive or were destroyed) up to date, advance the simulation,
  // write dynamic bodies back to their transforms, then report the contacts that began in this step through
  // Engine::sendTriggerEnter (all of them first) and Engine::sendCollisionEnter.
  virtual void step(Engine& engine, double seconds) = 0;

  // The nearest collider that `direction` from `origin` meets within `maxDistance`, skipping triggers and
  // colliders whose layer is not in `layerMask`. A zero direction, or a distance that is not above 0, hits
  // nothing. Colliders added, moved or removed since the last step are taken into account, except inside
  // contact reports, where the world is as the step left it.
  virtual std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoDistanceLimit,
                                            uint32_t layerMask = kAllLayers) = 0;

  // Whether colliders on layers `a` and `b` touch (symmetric; both 0 to 31). Changes apply from the next step;
  // a pair already in contact that may no longer touch ends without a report.
  void setLayersTouch(int a, int b, bool touch);
  bool layersTouch(int a, int b) const;
  // The layers that touch `layer`, as a mask.
  uint32_t touchMask(int layer) const;

  // Acceleration of every body that uses gravity; (0, -9.81, 0) until set, and again after a scene load.
  Vec3 gravity() const { return m_gravity; }
  void setGravity(Vec3 gravity);

  // Resets the layer pairs and gravity: nothing of a scene's physics settings outlives it.
  void sceneUnloaded(Engine& engine) override;

  // Called by the physics components (never by the game): the change is picked up before the next step or
  // ray cast. Between an Enabled and the matching Disabled call the world may keep the component's address.
  virtual void colliderEnabled(Collider&) {}
  virtual void colliderDisabled(Collider&) {}
  virtual void colliderChanged(Collider&) {}
  virtual void bodyEnabled(Rigidbody&) {}
  virtual void bodyDisabled(Rigidbody&) {}
  virtual void bodyChanged(Rigidbody&) {}

 protected:
  // The layer pairs or the gravity changed.
  virtual void settingsChanged() {}

 private:
  uint32_t m_touch[kLayerCount];
  Vec3 m_gravity = kDefaultGravity;
};

class NullPhysicsWorld final : public PhysicsWorld {
 public:
  void step(Engine& engine, double seconds) override;
  std::optional<RaycastHit> raycast(Vec3, Vec3, float, uint32_t) override { return std::nullopt; }

 private:
  std::vector<Transform*> m_changed;
};

}  // namespace engine
