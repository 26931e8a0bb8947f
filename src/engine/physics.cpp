/*
 * Keeps the scene-wide physics settings: a 32 by 32 table of which layers touch, one bit mask per
 * layer, and gravity. A setter compares old and new before it reports, so settingsChanged() runs
 * only on a real change. The constructor and a scene unload both put the table back to all pairs
 * touching.
 */
#include "engine/physics.hpp"

#include "engine/assert.hpp"
#include "engine/engine.hpp"

namespace engine {

uint32_t layerMask(std::initializer_list<int> layers) {
  uint32_t mask = 0;
  for (int layer : layers) {
    ENGINE_ASSERT(layer >= 0 && layer < kLayerCount, "layers are numbered 0 to 31");
    mask |= 1u << layer;
  }
  return mask;
}

PhysicsWorld::PhysicsWorld() {
  for (uint32_t& row : m_touch) row = kAllLayers;
}

void PhysicsWorld::setLayersTouch(int a, int b, bool touch) {
  ENGINE_ASSERT(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount, "layers are numbered 0 to 31");
  const uint32_t before = m_touch[a];
  if (touch) {
    // Both rows are written so that bit b of row a always equals bit a of row b; that symmetry
    // lets the check below look at row a alone.
    m_touch[a] |= 1u << b;
    m_touch[b] |= 1u << a;
  } else {
    m_touch[a] &= ~(1u << b);
    m_touch[b] &= ~(1u << a);
  }
  if (m_touch[a] != before) settingsChanged();
}

bool PhysicsWorld::layersTouch(int a, int b) const {
  ENGINE_ASSERT(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount, "layers are numbered 0 to 31");
  return (m_touch[a] >> b) & 1u;
}

uint32_t PhysicsWorld::touchMask(int layer) const {
  ENGINE_ASSERT(layer >= 0 && layer < kLayerCount, "layers are numbered 0 to 31");
  return m_touch[layer];
}

void PhysicsWorld::setGravity(Vec3 gravity) {
  if (gravity == m_gravity) return;
  m_gravity = gravity;
  settingsChanged();
}

void PhysicsWorld::sceneUnloaded(Engine&) {
  bool changed = m_gravity != kDefaultGravity;
  m_gravity = kDefaultGravity;
  for (uint32_t& row : m_touch) {
    changed |= row != kAllLayers;
    row = kAllLayers;
  }
  if (changed) settingsChanged();
}

void NullPhysicsWorld::step(Engine& engine, double) {
  // Nothing mirrors poses here; keep the engine's list of changed transforms from growing.
  engine.takeChangedTransforms(m_changed);
}

}  // namespace engine
