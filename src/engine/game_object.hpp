#pragma once
// A scene object: name, tag, layer, active flag, transform and components. Objects are made and destroyed
// through the Engine (createObject, spawn, destroy); the Engine owns them.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/transform.hpp"

namespace engine {

class Engine;

inline constexpr std::string_view kUntagged = "Untagged";

class GameObject : public Tracked {
 public:
  ~GameObject() override;

  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }
  const std::string& tag() const { return m_tag; }
  void setTag(std::string_view tag) { m_tag = tag; }
  bool compareTag(std::string_view tag) const { return m_tag == tag; }
  // 0 to 31; objects made under this one take its layer unless they set their own.
  int layer() const { return m_layer; }
  void setLayer(int layer);

  bool activeSelf() const { return m_activeSelf; }
  // Active, and so are all of its parents.
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  // False: onDisable on the enabled components below, which then get no callbacks; true reverses it.
  void setActive(bool active);
  // Marked by Engine::destroy; freed at the end of the frame.
  bool destroyed() const { return m_destroyed; }

  Transform& transform() { return m_transform; }
  const Transform& transform() const { return m_transform; }
  GameObject* parent() const;
  // keepWorldPose: the world pose stays and the local pose is recomputed; otherwise the local pose stays.
  void setParent(GameObject* parent, bool keepWorldPose = true);
  // Names from the root down, joined by '/': "Canvas/LosingPanel/Restart".
  std::string path() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  Engine& engine() const { return m_engine; }

 private:
  friend class Engine;
  GameObject(Engine& engine, std::string name);
  void registerComponent(Component& component);
  template <class T, class Visit>
  void visitChildren(bool includeInactive, Visit&& visit) const;

  Engine& m_engine;
  std::string m_name;
  std::string m_tag{kUntagged};
  Transform m_transform{*this};
  std::vector<std::unique_ptr<Component>> m_components;
  uint64_t m_sequence = 0;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroyed = false;
  bool m_freed = false;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  component.m_object = this;
  m_components.push_back(std::move(owned));
  registerComponent(component);
  return component;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& component : m_components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> result;
  for (const auto& component : m_components) {
    if (auto* found = dynamic_cast<T*>(component.get())) result.push_back(found);
  }
  return result;
}

template <class T, class Visit>
void GameObject::visitChildren(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !m_activeInHierarchy) return;
  for (const auto& component : m_components) {
    if (auto* found = dynamic_cast<T*>(component.get())) {
      if (!visit(found)) return;
    }
  }
  for (const Transform* child : m_transform.children()) {
    child->gameObject().visitChildren<T>(includeInactive, visit);
  }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* first = nullptr;
  visitChildren<T>(includeInactive, [&](T* found) {
    if (!first) first = found;
    return false;
  });
  return first;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  visitChildren<T>(includeInactive, [&](T* found) {
    result.push_back(found);
    return true;
  });
  return result;
}

template <class T>
T* Component::getComponent() const {
  return m_object->getComponent<T>();
}

}  // namespace engine
