/*
 * Owns the scene's objects and drives their components through each frame: starts, fixed steps
 * with physics, input, update and lateUpdate, then freeing, drawing and a requested scene load.
 * Each component has m_live, whether it should get hooks, and m_notified, whether it was last told
 * so; notify and deliver bring the second in line with the first. Destroying only marks and queues
 * an object, and freeDestroyed deletes it later, so pointers stay readable until then. Spawning
 * and scene building hold enable hooks back in a BuildScope until the objects are complete.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/light.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "engine/render.hpp"

namespace engine {

namespace {
// Adds the time until the end of its scope to `into`, when profiling.
class ProfileScope {
 public:
  // When profiling is off the target is null and the clock is never read.
  ProfileScope(bool on, double& into) : m_into(on ? &into : nullptr) {
    if (m_into) m_start = std::chrono::steady_clock::now();
  }
  ~ProfileScope() {
    if (m_into) m_into[0] += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
  }
  // A copy would add the same stretch of time twice.
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  double* m_into;
  std::chrono::steady_clock::time_point m_start;
};

// Step counting tolerates the rounding of sums such as 0.3 * (1/60): a step that is due up to this much
// early still runs in this frame.
constexpr double kStepTolerance = 1e-9;
}  // namespace

Engine::Engine(uint64_t seed) : m_random(seed), m_physics(std::make_unique<NullPhysicsWorld>()) {}

// Runs while the members are still alive, so the hooks it triggers can use the engine. After an
// explicit shutdown it does nothing.
Engine::~Engine() { shutdown(); }

void Engine::setPhysics(std::unique_ptr<PhysicsWorld> physics) {
  // Null falls back to the empty world, so m_physics can be called without a check.
  m_physics = physics ? std::move(physics) : std::make_unique<NullPhysicsWorld>();
}

// ---------------------------------------------------------------------------------------------------------
// Objects and components

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  ENGINE_ASSERT(!m_shutDown, "no objects can be made after shutdown");
  m_objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& object = *m_objects.back();
  // Objects and components draw from one counter, so numbers rise in creation order but have gaps
  // within either kind.
  object.m_sequence = m_nextSequence++;
  if (parent) {
    object.m_layer = parent->m_layer;
    object.m_transform.attach(&parent->m_transform, false);
    object.m_activeInHierarchy = parent->m_activeInHierarchy;
    // A child made under an object that is already destroyed goes with it.
    if (parent->m_destroyed) markDestroyed(object);
  }
  return object;
}

// Needs a fully constructed component, because the casts and onEnable depend on its final type. It
// is queued for its start even when it is not live; runPendingStarts keeps it waiting. Outside a
// BuildScope onEnable runs before this returns.
void Engine::registerComponent(Component& component) {
  component.m_sequence = m_nextSequence++;
  const GameObject& object = *component.m_object;
  component.m_live = component.m_enabled && object.m_activeInHierarchy && !object.m_destroyed;
  m_startQueue.push_back(&component);
  m_startsDirty = true;
  if (auto* mesh = dynamic_cast<MeshRenderer*>(&component)) m_drawables.meshes.push_back(mesh);
  if (auto* system = dynamic_cast<ParticleSystem*>(&component)) m_drawables.particleSystems.push_back(system);
  if (auto* light = dynamic_cast<Light*>(&component)) m_drawables.lights.push_back(light);
  notify(component);
}

void Engine::setComponentEnabled(Component& component, bool enabled) {
  // A freed component has had its onDestroy, and no hook may follow that.
  if (component.m_enabled == enabled || component.m_freed) return;
  component.m_enabled = enabled;
  const GameObject& object = *component.m_object;
  // On an inactive object m_live stays false whatever the switch says, so notify then finds
  // nothing to deliver.
  component.m_live = enabled && object.m_activeInHierarchy && !object.m_destroyed;
  if (component.m_live && !component.m_started) m_startsDirty = true;
  notify(component);
}

void Engine::setObjectActive(GameObject& object, bool active) {
  if (object.m_activeSelf == active) return;
  object.m_activeSelf = active;
  refreshSubtree(object);
}

void Engine::reparent(GameObject& child, GameObject* parent, bool keepWorldPose) {
  // Attached first, because refreshSubtree reads the new parent's flag, and marked next, so that a
  // child moved under a destroyed object is not reported live.
  child.m_transform.attach(parent ? &parent->m_transform : nullptr, keepWorldPose);
  if (parent && parent->m_destroyed) markDestroyed(child);
  refreshSubtree(child);
}

void Engine::refreshSubtree(GameObject& root) {
  // First bring every flag of the subtree up to date, then call the hooks, so that a hook sees a consistent
  // hierarchy whatever order the calls come in.
  std::vector<Component*> changed;
  // A parent is handled before its children are pushed, so the parent flag read below is already
  // up to date. Children go on in reverse, so the first child comes off first.
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject& object = *stack.back();
    stack.pop_back();
    const GameObject* parent = object.parent();
    object.m_activeInHierarchy = object.m_activeSelf && (!parent || parent->m_activeInHierarchy);
    for (auto& owned : object.m_components) {
      Component& c = *owned;
      c.m_live = c.m_enabled && object.m_activeInHierarchy && !object.m_destroyed;
      // Compared with what the component was last told, not with its former m_live, so a change
      // that is still undelivered is picked up too.
      if (c.m_live != c.m_notified) changed.push_back(&c);
      if (c.m_live && !c.m_started) m_startsDirty = true;
    }
    const auto& children = object.m_transform.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  // An earlier hook in this loop may switch a later component back; deliver compares the flags
  // again and then makes no call.
  for (Component* c : changed) notify(*c);
}

void Engine::notify(Component& component) {
  if (m_buildDepth > 0) {
    m_deferred.push_back(&component);
    return;
  }
  deliver(component);
}

void Engine::deliver(Component& component) {
  // Looks at the state now, not at the change that was queued: a component switched on and off
  // within one build gets neither hook, and one queued twice gets a single call.
  if (component.m_freed || component.m_live == component.m_notified) return;
  // Set before the hook runs. If onEnable switches its own component off, the nested deliver sees
  // the two flags differ and calls onDisable; set afterwards, that call would be lost.
  component.m_notified = component.m_live;
  if (component.m_live) {
    guarded(component, "onEnable", [&] { component.onEnable(); });
  } else {
    guarded(component, "onDisable", [&] { component.onDisable(); });
  }
}

Engine::BuildScope::BuildScope(Engine& engine) : m_engine(engine) { ++m_engine.m_buildDepth; }

Engine::BuildScope::~BuildScope() {
  // Only the outermost scope delivers, so a spawn inside a scene builder waits for the whole
  // scene.
  if (--m_engine.m_buildDepth == 0) m_engine.flushDeferred();
}

// A hook that spawns ends an outermost scope of its own and enters this function again. The inner
// call delivers what is left and clears the list, which also ends the outer loop. The loop goes by
// index because the list can grow or empty under it.
void Engine::flushDeferred() {
  // Hooks called here may build more objects; those are delivered in the same loop.
  for (size_t i = 0; i < m_deferred.size(); ++i) deliver(*m_deferred[i]);
  m_deferred.clear();
}

GameObject* Engine::spawn(const TemplateRef& recipe, Vec3 position, Quat rotation) {
  return spawnCopy(recipe, nullptr, Pose{position, rotation});
}

GameObject* Engine::spawn(const TemplateRef& recipe, GameObject& parent) {
  return spawnCopy(recipe, &parent, std::nullopt);
}

GameObject* Engine::spawn(const TemplateRef& recipe, Vec3 position, Quat rotation, GameObject& parent) {
  return spawnCopy(recipe, &parent, Pose{position, rotation});
}

// Without a world pose the recipe's own local pose is used; the scale comes from the recipe either
// way. The scope ends on return, so outside a larger build the onEnable hooks have run, with pose
// and children in place, when the caller gets the object. Starts come later, in runPendingStarts.
GameObject* Engine::spawnCopy(const TemplateRef& recipe, GameObject* parent, const std::optional<Pose>& worldPose) {
  if (!recipe) return nullptr;
  BuildScope scope(*this);
  GameObject& root = createObject(recipe->name, parent);
  Transform& placed = root.m_transform;
  placed.setLocalScale(recipe->scale);
  if (worldPose) {
    placed.setPosition(worldPose->position);
    placed.setRotation(worldPose->rotation);
  } else {
    placed.setLocalPosition(recipe->position);
    placed.setLocalRotation(recipe->rotation);
  }
  if (recipe->build) recipe->build(root);
  return &root;
}

void Engine::destroy(GameObject* object) {
  if (!object || object->m_destroyed) return;
  markDestroyed(*object);
}

// Hooks stop at once because m_live is cleared here, but m_notified is left alone: it tells
// freeDestroyed which components are still owed an onDisable.
void Engine::markDestroyed(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject& object = *stack.back();
    stack.pop_back();
    // An object already marked is not queued twice, yet its children are still visited.
    if (!object.m_destroyed) {
      object.m_destroyed = true;
      for (auto& c : object.m_components) c->m_live = false;
      m_destroyQueue.push_back(&object);
    }
    const auto& children = object.m_transform.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
}

std::vector<GameObject*> Engine::findWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : m_objects) {
    // Marking an object destroyed leaves m_activeInHierarchy as it was, so both flags are tested.
    // Results come in creation order.
    if (object->m_activeInHierarchy && !object->m_destroyed && object->m_tag == tag) found.push_back(object.get());
  }
  return found;
}

GameObject* Engine::findFirstWithTag(std::string_view tag) const {
  for (const auto& object : m_objects) {
    if (object->m_activeInHierarchy && !object->m_destroyed && object->m_tag == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> result;
  for (const auto& object : m_objects) {
    if (!object->parent()) result.push_back(object.get());
  }
  return result;
}

// ---------------------------------------------------------------------------------------------------------
// Hooks

template <class Call>
void Engine::guarded(Component& component, const char* hookName, Call&& call) {
  // An exception from a hook costs only its own component; the frame goes on with the others.
  try {
    call();
  } catch (const std::exception& error) {
    switchOff(component, hookName, error.what());
  } catch (...) {
    switchOff(component, hookName, nullptr);
  }
}

void Engine::switchOff(Component& component, const char* hookName, const char* reason) {
  std::string line =
      std::string(component.typeName()) + " on \"" + component.m_object->path() + "\" failed in " + hookName;
  if (reason) line += std::string(" (") + reason + ")";
  m_log.write(line + "; it is switched off");
  component.m_enabled = false;
  component.m_live = false;
  // With this cleared no onDisable follows the failure. A later setEnabled(true) brings a new
  // onEnable, but no second start if start had already been called. onDestroy still comes when the
  // object is freed.
  component.m_notified = false;
}

// Keeps a list in creation order, which runsBefore relies on. A new component usually goes at the
// end; one that was enabled late is placed by its number, so 5 lands between 3 and 8.
void Engine::insertSorted(std::vector<Component*>& list, Component& component) {
  if (list.empty() || list.back()->m_sequence < component.m_sequence) {
    list.push_back(&component);
    return;
  }
  auto at = std::upper_bound(list.begin(), list.end(), component.m_sequence,
                             [](uint64_t sequence, const Component* c) { return sequence < c->m_sequence; });
  list.insert(at, &component);
}

void Engine::runPendingStarts() {
  // Starts may make more components; they start in the same pass, before the next phase.
  while (m_startsDirty) {
    // Cleared before the pass, so that a start which adds or enables a component sets it again and
    // causes another round.
    m_startsDirty = false;
    std::vector<Component*> queue;
    // The pass walks its own copy, because start may register components and so grow m_startQueue.
    queue.swap(m_startQueue);
    std::vector<Component*> waiting;
    for (Component* c : queue) {
      if (c->m_freed || c->m_started) continue;
      if (!c->m_live) {
        waiting.push_back(c);  // starts once it is enabled and its object is active
        continue;
      }
      // Set before the call, so a start that throws is not tried again.
      c->m_started = true;
      guarded(*c, "start", [&] { c->start(); });
      // Joins the three lists even if start failed or switched the component off; dispatch skips
      // it while it is not live.
      insertSorted(m_updateList, *c);
      insertSorted(m_fixedList, *c);
      insertSorted(m_lateList, *c);
    }
    // Those still waiting are older than any registered during this pass, so they go first.
    waiting.insert(waiting.end(), m_startQueue.begin(), m_startQueue.end());
    m_startQueue.swap(waiting);
  }
}

// Calls one hook on each live component in creation order, then drops those without such a hook.
// The base version marks its class as lacking the hook, so a component gets one such call and then
// leaves the list. An override that calls the base version leaves it as well.
template <class Hook>
void Engine::dispatch(std::vector<Component*>& list, uint8_t missingBit, const char* hookName, Hook hook) {
  // Only starts add to the lists and only the end of the frame removes from them, so the list is stable
  // while it is walked.
  const size_t count = list.size();
  bool prune = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Tested just before each call, because an earlier hook in this walk may have disabled or
    // destroyed the component.
    if (!c->m_live) continue;
    try {
      (c->*hook)();
    } catch (...) {
      // Rethrows the exception being handled inside guarded, so failures are reported in one place
      // while the normal path needs only a plain try.
      guarded(*c, hookName, [] { throw; });
    }
    prune |= (c->m_missingHooks & missingBit) != 0;
  }
  if (prune) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [missingBit](const Component* c) { return (c->m_missingHooks & missingBit) != 0; }),
               list.end());
  }
}

// Spends the frame's time in fixed steps and carries the rest over. With a step of 0.02, a frame
// of 0.05 runs two steps and leaves 0.01 for the next frame.
void Engine::runPhysicsSteps() {
  m_accumulator += m_time.deltaTime();
  m_stepsLastFrame = 0;
  double covered = 0.0;
  for (;;) {
    // Read again for each step, since a fixedUpdate may change it.
    const double step = m_time.fixedDeltaTime();
    if (m_accumulator + kStepTolerance < step) break;
    // The steps of one frame cover at most kMaxFrameTime. Time beyond that is dropped, not carried
    // over, so a slow frame does not burden the next ones.
    if (covered + step > Time::kMaxFrameTime + kStepTolerance) {
      m_accumulator = 0.0;
      break;
    }
    // The tolerance lets a step run a hair early, which would leave a tiny negative remainder.
    m_accumulator = std::max(0.0, m_accumulator - step);
    covered += step;
    ++m_stepsLastFrame;
    {
      ProfileScope components(m_profiling, m_profile.componentSeconds);
      // Components made in the previous step, perhaps by a collision hook, start before their
      // first fixedUpdate.
      runPendingStarts();
      m_time.beginStep(step);
      dispatch(m_fixedList, Component::kNoFixedUpdate, "fixedUpdate", &Component::fixedUpdate);
    }
    {
      ProfileScope physics(m_profiling, m_profile.physicsSeconds);
      // Comes after the fixedUpdate hooks, so what they changed is in place for this same step.
      m_physics->step(*this, step);
    }
    m_time.endStep();
  }
}

void Engine::takeChangedTransforms(std::vector<Transform*>& into) {
  into.clear();
  // Swapping hands the caller's emptied storage back to the engine, so two buffers take turns
  // without new allocations. Clearing the flags below lets a transform be queued again on its next
  // change.
  into.swap(m_changedTransforms);
  for (Transform* transform : into) transform->m_changeQueued = false;
}

void Engine::sendTriggerEnter(GameObject& receiver, Collider& other) {
  // The count is fixed beforehand, so a component added by one of these hooks does not get this
  // report. Access is by index because such an addition can move the vector's storage.
  const size_t count = receiver.m_components.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *receiver.m_components[i];
    if (c.m_live) guarded(c, "onTriggerEnter", [&] { c.onTriggerEnter(other); });
  }
}

void Engine::sendCollisionEnter(GameObject& receiver, const Collision& collision) {
  const size_t count = receiver.m_components.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *receiver.m_components[i];
    if (c.m_live) guarded(c, "onCollisionEnter", [&] { c.onCollisionEnter(collision); });
  }
}

// ---------------------------------------------------------------------------------------------------------
// The frame

void Engine::runFrame(double unscaledDeltaTime) {
  ENGINE_ASSERT(!m_inFrame, "runFrame cannot be called from inside a frame");
  ENGINE_ASSERT(!m_shutDown, "runFrame after shutdown");
  m_inFrame = true;
  ProfileScope whole(m_profiling, m_profile.frameSeconds);
  m_profile.frames += m_profiling ? 1 : 0;
  m_time.beginFrame(unscaledDeltaTime);
  {
    ProfileScope components(m_profiling, m_profile.componentSeconds);
    runPendingStarts();
  }
  runPhysicsSteps();
  for (auto& entry : m_services) entry.second->dispatchInput(*this);
  {
    ProfileScope components(m_profiling, m_profile.componentSeconds);
    // Fixed steps and input may have made or enabled components; they start here, before their
    // first update. One made during update waits for the next frame and misses this lateUpdate.
    runPendingStarts();
    dispatch(m_updateList, Component::kNoUpdate, "update", &Component::update);
    dispatch(m_lateList, Component::kNoLateUpdate, "lateUpdate", &Component::lateUpdate);
  }
  // After the last hook, so pointers held during the frame stay valid, and before drawing, so the
  // renderer does not meet destroyed objects.
  freeDestroyed();
  m_prefs.commit();
  // Drawn before a requested load: the frame of a load shows the scene that ran in it, and a new scene is
  // first drawn at the end of its own first frame, after its starts and its first update.
  if (Renderer* renderer = findService<Renderer>()) {
    ProfileScope drawing(m_profiling, m_profile.drawSeconds);
    renderer->render(*this);
  }
  if (!m_pendingScene.empty()) {
    std::string name;
    // Emptied before the load, so a loadScene call made by the builder or by an onDestroy is kept
    // for the next frame.
    name.swap(m_pendingScene);
    performLoad(name);
  }
  m_time.endFrame();
  // Cleared before the services' endFrame, which may therefore call what is barred inside a frame,
  // such as loadSceneNow.
  m_inFrame = false;
  for (auto& entry : m_services) entry.second->endFrame(*this);
  m_log.flush();
}

void Engine::freeDestroyed() {
  if (m_destroyQueue.empty()) return;
  // onDestroy may destroy more objects (or make new ones); keep going until nothing more is marked.
  std::vector<GameObject*> freed;
  while (!m_destroyQueue.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(m_destroyQueue);
    for (GameObject* object : batch) {
      // The size is read again each time round, so a component added by a hook here gets its
      // onDestroy too.
      for (size_t i = 0; i < object->m_components.size(); ++i) {
        Component& c = *object->m_components[i];
        if (c.m_freed) continue;
        // onDisable goes only to a component whose last report was onEnable; onDestroy also
        // reaches those that were never enabled.
        if (c.m_notified) {
          c.m_notified = false;
          guarded(c, "onDisable", [&] { c.onDisable(); });
        }
        guarded(c, "onDestroy", [&] { c.onDestroy(); });
        c.m_freed = true;
      }
      object->m_freed = true;
      // Only collected for now: objects of the batch can still read one another in onDestroy, and
      // deletion waits until no more are marked.
      freed.push_back(object);
    }
  }
  for (GameObject* object : freed) {
    Transform* parent = object->m_transform.parent();
    // Only the top of a freed subtree has a surviving parent. Without this, that parent would keep
    // a pointer to a deleted child.
    if (parent && !parent->gameObject().m_freed) object->m_transform.attach(nullptr, false);
  }
  // After the detaching above, which records changes of its own.
  m_changedTransforms.erase(std::remove_if(m_changedTransforms.begin(), m_changedTransforms.end(),
                                           [](const Transform* t) { return t->gameObject().m_freed; }),
                            m_changedTransforms.end());
  auto dropFreed = [](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Component* c) { return c->m_freed; }), list.end());
  };
  // The raw pointers must go before the objects are deleted below. A new list of component
  // pointers in the engine needs the same treatment here.
  for (auto* list : {&m_startQueue, &m_updateList, &m_fixedList, &m_lateList, &m_deferred}) dropFreed(*list);
  dropFreed(m_drawables.meshes);
  dropFreed(m_drawables.particleSystems);
  dropFreed(m_drawables.lights);
  m_objects.erase(std::remove_if(m_objects.begin(), m_objects.end(),
                                 [](const std::unique_ptr<GameObject>& o) { return o->m_freed; }),
                  m_objects.end());
}

// ---------------------------------------------------------------------------------------------------------
// Scenes

bool Engine::sceneRegistered(std::string_view name) {
  if (m_scenes.contains(name)) return true;
  m_log.write("Scene \"" + std::string(name) + "\" is not registered (registered: " + m_scenes.namesText() +
              "); staying in \"" + m_sceneName + "\"");
  return false;
}

void Engine::loadScene(std::string_view name) {
  // The last registered name wins; an unknown one leaves an earlier request standing.
  if (sceneRegistered(name)) m_pendingScene = std::string(name);
}

bool Engine::loadSceneNow(std::string_view name) {
  ENGINE_ASSERT(!m_inFrame, "loadSceneNow cannot run inside a frame; use loadScene");
  if (!sceneRegistered(name)) return false;
  // An immediate load replaces any request still waiting.
  m_pendingScene.clear();
  performLoad(std::string(name));
  return true;
}

void Engine::destroyEverything() {
  // Objects made by onDestroy of the old scene must not leak into the new one.
  for (int round = 0; !m_objects.empty(); ++round) {
    ENGINE_ASSERT(round < 100, "onDestroy keeps making objects while the scene unloads");
    for (const auto& object : m_objects) {
      // Marking calls no hooks, so m_objects cannot grow during this loop. New objects can only
      // appear in freeDestroyed, and the next round takes them.
      if (!object->m_destroyed) markDestroyed(*object);
    }
    freeDestroyed();
  }
}

void Engine::performLoad(const std::string& name) {
  const SceneBuilder* builder = m_scenes.find(name);
  ENGINE_ASSERT(builder, "performLoad is only called with a registered name");
  m_prefs.commit();
  // The old scene goes first, while m_sceneName still holds its name and before physics and
  // services are told to let go. Its onDisable and onDestroy hooks thus still find the world they
  // knew.
  destroyEverything();
  m_physics->sceneUnloaded(*this);
  for (auto& entry : m_services) entry.second->sceneUnloaded(*this);
  m_time.resetForScene();
  // Time left over from the old scene would otherwise count towards the new scene's first step.
  m_accumulator = 0.0;
  m_sceneName = name;
  {
    // The inner block ends this scope before the commit below, so preferences written by the
    // builder and by the onEnable hooks are both included.
    BuildScope scope(*this);
    (*builder)(*this);
  }
  m_prefs.commit();
}

void Engine::suspend() {
  m_prefs.commitNow();
  m_log.flush();
}

void Engine::shutdown() {
  if (m_shutDown) return;
  destroyEverything();
  m_prefs.commitAtExit();
  m_log.flush();
  // Set last, because an onDestroy may still make objects, which createObject does not allow after
  // shutdown; destroyEverything clears those up as well.
  m_shutDown = true;
}

}  // namespace engine
