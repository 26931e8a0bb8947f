#pragma once
// The physics world as the frame loop drives it. The Bullet backend implements it; NullPhysicsWorld steps
// nothing. Colliders, bodies and collisions are defined by the physics components.

#include "platform/service.hpp"

namespace engine {

class Collider;
struct Collision;

class PhysicsWorld : public Service {
 public:
  // One physics step of `seconds`, after every component's fixedUpdate: bring colliders moved through their
  // transforms (and the objects that became inactive or were destroyed) up to date, advance the simulation,
  // write dynamic bodies back to their transforms, then report the contacts that began in this step through
  // Engine::sendTriggerEnter (all of them first) and Engine::sendCollisionEnter.
  virtual void step(Engine& engine, double seconds) = 0;
};

class NullPhysicsWorld final : public PhysicsWorld {
 public:
  void step(Engine&, double) override {}
};

}  // namespace engine
