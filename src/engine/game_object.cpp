/*
 * Covers the scene object's work that needs the complete Engine type. Activation, reparenting and
 * component registration are forwarded to the engine, while layer changes and parent lookups go
 * through the object's own transform.
 */
#include "engine/game_object.hpp"

#include "engine/assert.hpp"
#include "engine/engine.hpp"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : m_engine(engine), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  ENGINE_ASSERT(layer >= 0 && layer <= 31, "layers are numbered 0 to 31");
  if (m_layer == layer) return;
  m_layer = layer;
  m_transform.changed();  // the physics world refilters the colliders below
}

void GameObject::setActive(bool active) { m_engine.setObjectActive(*this, active); }

GameObject* GameObject::parent() const {
  Transform* parent = m_transform.parent();
  return parent ? &parent->gameObject() : nullptr;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) { m_engine.reparent(*this, parent, keepWorldPose); }

std::string GameObject::path() const {
  std::string result = m_name;
  // Walks up to the root, putting each parent's name in front: "Restart" becomes
  // "LosingPanel/Restart", then "Canvas/LosingPanel/Restart".
  for (const GameObject* p = parent(); p; p = p->parent()) result = p->m_name + "/" + result;
  return result;
}

void GameObject::registerComponent(Component& component) { m_engine.registerComponent(component); }

}  // namespace engine
