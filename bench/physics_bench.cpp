// The cost of one physics step: a runner (dynamic body, no gravity) moved forward through its transform every
// step, as the track generator moves the player, between two walls of 300 static boxes and through 60
// trigger gates. `/ours` steps the engine's Bullet world (sync of what moved, the Bullet step, write-back,
// contact tracking and reports); `/bare` builds the same world with the same Bullet settings and steps it
// with plain Bullet calls. Their ratio is what our layer costs on top of Bullet.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/rigidbody.hpp"

namespace {

constexpr int kWallBoxes = 300;  // 150 a side
constexpr int kGates = 60;
constexpr float kTrackLength = 300.0f;
constexpr float kSpeed = 20.0f;
const engine::Vec3 kWallSize{1, 3, 2};
const engine::Vec3 kGateSize{6, 4, 0.5f};
const engine::Vec3 kRunnerSize{1, 1, 1};

engine::Vec3 wallPosition(int i) { return {i % 2 ? 1.05f : -1.05f, 0, static_cast<float>(i / 2) * 2.0f}; }
engine::Vec3 gatePosition(int i) { return {0, 0, static_cast<float>(i) * 5.0f + 2.5f}; }

// The runner's next z: forward at kSpeed, back to the start at the end of the track.
float advance(float z, double dt) {
  z += kSpeed * static_cast<float>(dt);
  return z > kTrackLength ? 0.0f : z;
}

void stepOurs(benchmark::State& state, double dt) {
  engine::Engine engine;
  engine.setPhysics(std::make_unique<engine::BulletPhysicsWorld>());
  auto& physics = static_cast<engine::BulletPhysicsWorld&>(engine.physics());
  for (int i = 0; i < kWallBoxes; ++i) {
    engine::GameObject& wall = engine.createObject("wall");
    wall.transform().setPosition(wallPosition(i));
    wall.addComponent<engine::BoxCollider>().setSize(kWallSize);
  }
  for (int i = 0; i < kGates; ++i) {
    engine::GameObject& gate = engine.createObject("gate");
    gate.transform().setPosition(gatePosition(i));
    auto& box = gate.addComponent<engine::BoxCollider>();
    box.setSize(kGateSize);
    box.setTrigger(true);
  }
  engine::GameObject& runner = engine.createObject("runner");
  runner.addComponent<engine::Rigidbody>().setUseGravity(false);
  runner.addComponent<engine::BoxCollider>().setSize(kRunnerSize);
  physics.step(engine, dt);  // everything enters the world
  float z = 0.0f;
  for (auto _ : state) {
    z = advance(z, dt);
    runner.transform().setPosition({0, 0, z});
    physics.step(engine, dt);
  }
  state.counters["objects"] = physics.bulletObjectCount();
}

void stepBare(benchmark::State& state, double dt) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity({0, -9.81f, 0});
  world.setForceUpdateAllAabbs(false);  // as ours: sleeping static objects cost nothing per step

  const auto half = [](engine::Vec3 size) { return btVector3(size.x, size.y, size.z) * 0.5f; };
  btBoxShape wallShape(half(kWallSize));
  btBoxShape gateShape(half(kGateSize));
  btBoxShape runnerShape(half(kRunnerSize));
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  auto addStatic = [&](btCollisionShape& shape, engine::Vec3 at, bool trigger) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&shape);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    object->forceActivationState(ISLAND_SLEEPING);
    statics.push_back(std::move(object));
  };
  for (int i = 0; i < kWallBoxes; ++i) addStatic(wallShape, wallPosition(i), false);
  for (int i = 0; i < kGates; ++i) addStatic(gateShape, gatePosition(i), true);

  btVector3 inertia;
  runnerShape.calculateLocalInertia(1.0f, inertia);
  btRigidBody runner(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &runnerShape, inertia));
  runner.setFlags(runner.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  runner.setActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(&runner);
  runner.setGravity({0, 0, 0});
  world.stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
  float z = 0.0f;
  for (auto _ : state) {
    z = advance(z, dt);
    const btTransform pose(btQuaternion::getIdentity(), btVector3(0, 0, z));
    runner.setWorldTransform(pose);
    runner.setInterpolationWorldTransform(pose);
    world.stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
  }
  state.counters["objects"] = world.getNumCollisionObjects();
  world.removeRigidBody(&runner);
  for (auto& object : statics) world.removeCollisionObject(object.get());
}

enum class Layer { Ours, Bare };

void run(benchmark::State& state, Layer layer, double dt) {
  if (layer == Layer::Ours) {
    stepOurs(state, dt);
  } else {
    stepBare(state, dt);
  }
}

void BM_physics_step_20ms(benchmark::State& state, Layer layer) { run(state, layer, 0.02); }
void BM_physics_step_2ms(benchmark::State& state, Layer layer) { run(state, layer, 0.002); }

BENCHMARK_CAPTURE(BM_physics_step_20ms, ours, Layer::Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_physics_step_20ms, bare, Layer::Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_physics_step_2ms, ours, Layer::Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_physics_step_2ms, bare, Layer::Bare)->Unit(benchmark::kMicrosecond);

}  // namespace
