#pragma once
// The engine as components see it: the objects of the current scene, the frame loop and the services.
//
// One frame (runFrame), in this order:
//   1. Real time advances: deltaTime = min(unscaledDeltaTime, 1/3 s) * timeScale.
//   2. Pending starts run.
//   3. Physics steps: an accumulator gains deltaTime; while it holds a whole fixedDeltaTime (read anew for
//      every step) and the frame's steps stay within 1/3 s of game time, one step runs: pending starts,
//      fixedUpdate of every component, then PhysicsWorld::step (which reports the contacts that began).
//      Game time beyond the cap is dropped, so a slow frame slows the game instead of piling up steps.
//   4. Services deliver input and queued events (Service::dispatchInput).
//   5. Pending starts; update of every component in creation order; then lateUpdate.
//   6. Destroyed objects are freed (onDisable, onDestroy), saved progress is committed, the scene that ran
//      this frame is drawn (Renderer::render; the host shows it before the next frame), then a requested
//      scene load happens and the log is written out. A scene is never drawn before its components have
//      started and run one update: the new scene's first picture is drawn at the end of its first frame.
//
// Components and objects created during a phase take part from the next physics step or phase on: their
// start runs at the next of the start points above, and the dispatch lists only grow between phases.
// A component whose hook throws is switched off with one log line; no exception leaves runFrame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assert.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/scene_registry.hpp"
#include "engine/service.hpp"
#include "engine/template.hpp"
#include "engine/time.hpp"

namespace engine {

class Light;
class MeshRenderer;
class ParticleSystem;

// The components that drawing reads, each list in creation order. They are sorted out once, when each is
// added, so that building a frame's draw list never walks every component of every object.
struct Drawables {
  std::vector<MeshRenderer*> meshes;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<Light*> lights;
};

// Where frame time goes, measured only while profiling is on (benchmarks): inside the physics world's steps
// (contact reports included), inside components' starts and per-step and per-frame hooks, in the renderer's
// drawing of the frame, and whole frames.
struct FrameProfile {
  double physicsSeconds = 0;
  double componentSeconds = 0;
  double drawSeconds = 0;
  double frameSeconds = 0;
  int64_t frames = 0;
};

class Engine {
 public:
  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Core services.
  Time& time() { return m_time; }
  Prefs& prefs() { return m_prefs; }
  Random& random() { return m_random; }
  Log& log() { return m_log; }
  void debugLog(std::string_view line) { m_log.write(line); }
  SceneRegistry& scenes() { return m_scenes; }
  PhysicsWorld& physics() { return *m_physics; }
  void setPhysics(std::unique_ptr<PhysicsWorld> physics);

  // Other services, installed once by the application or a test fixture, found by type.
  template <class S>
  S& install(std::unique_ptr<S> service);
  template <class S>
  S* findService() const;
  template <class S>
  S& service() const;
  // Every installed service that also implements the interface I (a ModalOverlay, ...), in installation order.
  template <class I>
  std::vector<I*> servicesImplementing() const;

  // Objects. Objects made while a scene or template is being built get their onEnable calls once the
  // build is complete, so the builder can set fields first; otherwise onEnable runs at once.
  GameObject& createObject(std::string name = "GameObject", GameObject* parent = nullptr);
  // A copy at a world position and rotation (scale from the template).
  GameObject* spawn(const TemplateRef& recipe, Vec3 position, Quat rotation);
  // A copy as a child of `parent`, keeping the template's pose as its local pose.
  GameObject* spawn(const TemplateRef& recipe, GameObject& parent);
  // A copy under `parent` at a world position and rotation.
  GameObject* spawn(const TemplateRef& recipe, Vec3 position, Quat rotation, GameObject& parent);
  // Marks the object and its children; see the class comment. Null and already destroyed objects: nothing.
  void destroy(GameObject* object);
  // Active, not destroyed objects with exactly this tag, in creation order.
  std::vector<GameObject*> findWithTag(std::string_view tag) const;
  GameObject* findFirstWithTag(std::string_view tag) const;
  // Every object of the scene in creation order, inactive ones included.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }
  std::vector<GameObject*> roots() const;
  // Every renderer, particle system and light of the scene that is not freed yet, live or not.
  const Drawables& drawables() const { return m_drawables; }

  // Holds back onEnable calls until the outermost scope ends (scene and template builders use it).
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& m_engine;
  };

  // Scenes. loadScene takes effect at the end of the frame; an unknown name logs an error line and keeps the
  // current scene. loadSceneNow replaces the scene at once (only outside a frame: start-up and tests).
  void loadScene(std::string_view name);
  bool loadSceneNow(std::string_view name);
  const std::string& sceneName() const { return m_sceneName; }
  bool loadPending() const { return !m_pendingScene.empty(); }

  void runFrame(double unscaledDeltaTime);
  int physicsStepsLastFrame() const { return m_stepsLastFrame; }
  void setProfiling(bool on) { m_profiling = on; }
  const FrameProfile& profile() const { return m_profile; }
  void resetProfile() { m_profile = FrameProfile{}; }
  // The window is minimised or hidden: no frame runs until resume; the store and the log are written now.
  void suspend();
  // Frees every object (onDestroy runs) and commits the store. Runs once; the destructor calls it.
  void shutdown();

  // For the physics world. Transforms whose local pose or parent changed, or whose object's layer changed,
  // since the last call, each once, in the order of their first change; `into` is cleared and filled (its
  // storage is reused). Children of a listed transform moved with it but are not listed themselves.
  // Transforms of freed objects leave the list.
  void takeChangedTransforms(std::vector<Transform*>& into);
  // Objects marked by destroy since the end of the last frame (they are freed at the end of this one).
  const std::vector<GameObject*>& destroyedThisFrame() const { return m_destroyQueue; }

  // Contact reports, for the physics world: calls the hook on every live component of `receiver`.
  void sendTriggerEnter(GameObject& receiver, Collider& other);
  void sendCollisionEnter(GameObject& receiver, const Collision& collision);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  void registerComponent(Component& component);
  void setComponentEnabled(Component& component, bool enabled);
  void setObjectActive(GameObject& object, bool active);
  void reparent(GameObject& child, GameObject* parent, bool keepWorldPose);
  void refreshSubtree(GameObject& root);
  void notify(Component& component);
  void deliver(Component& component);
  void flushDeferred();
  void markDestroyed(GameObject& object);
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  // A copy of `recipe` under `parent` (or at the root): at a world pose, or else at the template's own pose.
  GameObject* spawnCopy(const TemplateRef& recipe, GameObject* parent, const std::optional<Pose>& worldPose);
  void queueChangedTransform(Transform& transform) { m_changedTransforms.push_back(&transform); }

  void runPendingStarts();
  void runPhysicsSteps();
  template <class Hook>
  void dispatch(std::vector<Component*>& list, uint8_t missingBit, const char* hookName, Hook hook);
  void insertSorted(std::vector<Component*>& list, Component& component);
  template <class Call>
  void guarded(Component& component, const char* hookName, Call&& call);
  // A hook failed (`reason`: what it threw, or null): one log line, and the component gets no more calls.
  void switchOff(Component& component, const char* hookName, const char* reason);
  void freeDestroyed();
  void destroyEverything();
  void performLoad(const std::string& name);
  // Whether a scene of that name is registered; logs the line that says so when it is not.
  bool sceneRegistered(std::string_view name);

  Log m_log;
  Time m_time{&m_log};
  Prefs m_prefs{&m_log};
  Random m_random;
  SceneRegistry m_scenes;
  std::unique_ptr<PhysicsWorld> m_physics;
  std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> m_services;

  std::vector<std::unique_ptr<GameObject>> m_objects;
  std::vector<Component*> m_startQueue;
  std::vector<Component*> m_updateList;
  std::vector<Component*> m_fixedList;
  std::vector<Component*> m_lateList;
  std::vector<GameObject*> m_destroyQueue;
  std::vector<Transform*> m_changedTransforms;
  std::vector<Component*> m_deferred;
  Drawables m_drawables;
  uint64_t m_nextSequence = 1;
  int m_buildDepth = 0;
  bool m_startsDirty = false;
  bool m_pruneNeeded = false;

  std::string m_sceneName;
  std::string m_pendingScene;
  double m_accumulator = 0.0;
  int m_stepsLastFrame = 0;
  bool m_inFrame = false;
  bool m_shutDown = false;
  bool m_profiling = false;
  FrameProfile m_profile;
};

template <class S>
S& Engine::install(std::unique_ptr<S> service) {
  static_assert(std::is_base_of_v<Service, S>, "services derive from engine::Service");
  S& ref = *service;
  for (auto& entry : m_services) {
    if (entry.first == std::type_index(typeid(S))) {
      entry.second = std::move(service);
      return ref;
    }
  }
  m_services.emplace_back(std::type_index(typeid(S)), std::move(service));
  return ref;
}

template <class S>
S* Engine::findService() const {
  for (const auto& entry : m_services) {
    if (entry.first == std::type_index(typeid(S))) return static_cast<S*>(entry.second.get());
  }
  return nullptr;
}

template <class S>
S& Engine::service() const {
  S* found = findService<S>();
  ENGINE_ASSERT(found, "service not installed: the application or test fixture installs every service");
  return *found;
}

template <class I>
std::vector<I*> Engine::servicesImplementing() const {
  std::vector<I*> found;
  for (const auto& entry : m_services) {
    if (auto* service = dynamic_cast<I*>(entry.second.get())) found.push_back(service);
  }
  return found;
}

}  // namespace engine
