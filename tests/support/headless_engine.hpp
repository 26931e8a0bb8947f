#pragma once
// An engine with every headless service installed, as tests of components and scenes use it.

#include <cstdint>
#include <memory>

#include "backends/bullet/bullet_physics_world.hpp"
#include "platform/engine.hpp"
#include "platform/screen.hpp"

namespace testing_support {

inline std::unique_ptr<engine::Engine> makeHeadlessEngine(uint64_t seed = 1) {
  auto engine = std::make_unique<engine::Engine>(seed);
  engine->setPhysics(std::make_unique<engine::BulletPhysicsWorld>());
  engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
  return engine;
}

}  // namespace testing_support
