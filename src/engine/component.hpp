#pragma once
// Base of every game component. Hooks are called by the Engine only, in the frame order documented in
// engine.hpp, and only while the component is enabled and its object is active in the hierarchy and not
// destroyed. Member initialisers give private fields their start values; scene builders set public fields.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/handle.hpp"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Prefs;
class Random;
class Time;
class Transform;
struct Collision;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void onEnable() {}
  virtual void onDisable() {}
  // Once, before the first fixedUpdate or update of this component.
  virtual void start() {}
  virtual void update();
  virtual void fixedUpdate();
  virtual void lateUpdate();
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onCollisionEnter(const Collision& collision) { (void)collision; }
  // When the object is freed at the end of the frame in which it was destroyed (or its scene unloaded).
  virtual void onDestroy() {}

  bool enabled() const { return m_enabled; }
  // Switching on calls onEnable (and, at the next opportunity, start); switching off calls onDisable.
  void setEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed: the component gets callbacks.
  bool isActiveAndEnabled() const { return m_live; }

  GameObject& gameObject() const { return *m_object; }
  Transform& transform() const;
  Engine& engine() const;

  // Shortcuts to the engine's core services.
  Time& time() const;
  Prefs& prefs() const;
  Random& random() const;
  void debugLog(std::string_view line) const;
  template <class T>
  T* getComponent() const;

  // The class name without its namespace ("sRoadScript", "Rigidbody").
  std::string_view typeName() const;

  // Components get each hook in the order they were added, across the scene: whether this one gets its hooks
  // before `other` does (a component that corrects another's per-step move must run after it).
  bool runsBefore(const Component& other) const { return m_sequence < other.m_sequence; }

 private:
  friend class Engine;
  friend class GameObject;
  enum HookBit : uint8_t { kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4 };

  GameObject* m_object = nullptr;
  uint64_t m_sequence = 0;       // creation order across the engine
  uint8_t m_missingHooks = 0;    // set by the base hooks, so the dispatch lists can drop them
  bool m_enabled = true;
  bool m_live = false;
  bool m_notified = false;       // onEnable delivered and no onDisable since
  bool m_started = false;
  bool m_freed = false;          // onDestroy has run; the object is about to be deleted
};

}  // namespace engine
