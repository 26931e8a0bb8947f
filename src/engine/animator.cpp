/*
 * Runs a state machine of animation clips and writes their sampled values onto objects. A frame
 * enters through lateUpdate, which picks scaled or real time and hands it to advance. That takes
 * at most one transition, moves the state's clock, fires the events the clock passed and applies
 * the pose. States are referred to by index, with -1 meaning that the next advance enters state 0.
 * States must be added before the transitions and events that name them.
 */
#include "engine/animator.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

constexpr int kMaxLoopsPerUpdate = 64;  // a huge step on a short loop fires each event at most this often

// Walks one child name per path segment, taking the first child that matches and is not being
// destroyed. Active flags are not checked, so a track can find a switched-off object and switch it
// on. Returns null as soon as a segment has no match.
GameObject* childByPath(GameObject& root, const std::string& path) {
  GameObject* at = &root;
  size_t start = 0;
  while (at && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    GameObject* next = nullptr;
    for (const Transform* child : at->transform().children()) {
      GameObject& candidate = child->gameObject();
      if (candidate.name() == name && !candidate.destroyed()) {
        next = &candidate;
        break;
      }
    }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

}  // namespace

void Animator::addState(const std::string& name, AnimationClipRef clip) {
  ENGINE_ASSERT(find(name) < 0, "an animator state is added twice");
  // A null clip becomes an empty one of length 0, so later code can use the clip unchecked; a
  // transition with afterEnd can then leave the state at the next update.
  m_states.push_back({name, clip ? std::move(clip) : makeClip(name, 0.0f), {}, {}});
}

void Animator::addTransition(AnimatorTransition transition) {
  ENGINE_ASSERT(transition.from == kAnyState || find(transition.from) >= 0,
                "an animator transition starts from a state that was not added");
  // takeTransition passes the looked-up index straight to enter, which does not check it.
  ENGINE_ASSERT(find(transition.to) >= 0, "an animator transition leads to a state that was not added");
  // A transition that waits for nothing would be taken at once, every time: make it wait for the clip's end.
  if (transition.trigger.empty() && transition.boolName.empty()) transition.afterEnd = true;
  m_transitions.push_back(std::move(transition));
}

void Animator::addEvent(const std::string& state, float time, Action action) {
  const int index = find(state);
  ENGINE_ASSERT(index >= 0, "an animation event names a state that was not added");
  m_states[static_cast<size_t>(index)].events.push_back({time, std::move(action)});
}

void Animator::resetTrigger(std::string_view name) {
  auto it = m_triggers.find(name);
  // Erasing through the iterator avoids building a std::string; before C++23, std::set::erase
  // takes no string_view key.
  if (it != m_triggers.end()) m_triggers.erase(it);
}

void Animator::setBool(std::string_view name, bool value) {
  auto it = m_bools.find(name);
  if (it == m_bools.end()) {
    m_bools.emplace(name, value);
  } else {
    it->second = value;
  }
}

bool Animator::getBool(std::string_view name) const {
  auto it = m_bools.find(name);
  return it != m_bools.end() && it->second;
}

int Animator::find(const std::string& name) const {
  for (size_t i = 0; i < m_states.size(); ++i) {
    if (m_states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& Animator::currentState() const {
  return m_current >= 0 ? m_states[static_cast<size_t>(m_current)].name : m_noState;
}

void Animator::play(const std::string& state) {
  const int index = find(state);
  if (index < 0) {
    debugLog("Animator on \"" + gameObject().path() + "\" has no state \"" + state + "\"");
    return;
  }
  enter(index);
}

// Poses the objects at time 0 straight away, so a call to play shows without waiting for the next
// update.
void Animator::enter(int state) {
  m_current = state;
  m_time = 0.0f;
  m_fresh = true;
  applyPose(m_states[static_cast<size_t>(state)]);
}

bool Animator::takeTransition() {
  const State& playing = m_states[static_cast<size_t>(m_current)];
  const float length = playing.clip->length();
  for (const AnimatorTransition& t : m_transitions) {
    if (t.from == kAnyState) {
      if (t.to == playing.name) continue;
    } else if (t.from != playing.name) {
      continue;
    }
    // The clock is not wrapped for looping clips, so afterEnd holds from the end of the first loop
    // onwards.
    if (t.afterEnd && m_time < length) continue;
    if (!t.trigger.empty() && !isTriggerSet(t.trigger)) continue;
    if (!t.boolName.empty() && getBool(t.boolName) != t.boolValue) continue;
    // The trigger is consumed only once all conditions have passed; a transition that is still
    // blocked leaves it set.
    if (!t.trigger.empty()) resetTrigger(t.trigger);
    enter(find(t.to));
    return true;
  }
  return false;
}

void Animator::fireEvents(State& state, float from, float to) {
  if (state.events.empty()) return;
  const float length = state.clip->length();
  // Events are called from a copy: an event may add events or switch states.
  const std::vector<Event> events = state.events;
  const int stateIndex = m_current;
  for (const Event& event : events) {
    if (!state.clip->loop() || !(length > 0.0f)) {
      // The range excludes its start and includes its end, so an event exactly on a frame boundary
      // fires in one update, not two. Time 0 lies outside that range, hence the test of m_fresh.
      const bool due = (m_fresh && event.time <= 0.0f) || (from < event.time && event.time <= to);
      if (due && event.action) event.action();
    } else {
      // The event is due at event.time + k * length for every k that falls in (from, to].
      const float first = std::ceil((from - event.time) / length);
      for (int k = static_cast<int>(std::max(0.0f, first)), n = 0; n < kMaxLoopsPerUpdate; ++k, ++n) {
        const float at = event.time + static_cast<float>(k) * length;
        if (at > to) break;
        if ((at > from || (m_fresh && at <= 0.0f)) && event.action) event.action();
      }
    }
    if (m_current != stateIndex) return;  // an event switched states: the rest belong to the old one
  }
}

void Animator::advance(float seconds) {
  if (m_states.empty()) return;
  if (m_current < 0) enter(0);
  // Runs before the clock moves, so a state that reaches its end in this update shows its final
  // pose for a frame before an afterEnd transition leaves it.
  takeTransition();
  State& state = m_states[static_cast<size_t>(m_current)];
  const float from = m_time;
  // A negative speed holds the clock still instead of running it backwards.
  m_time += std::max(0.0f, seconds * speed);
  const int before = m_current;
  fireEvents(state, from, m_time);
  m_fresh = false;
  // If an event switched states, enter has already posed the new one, and the old pose must not
  // overwrite it.
  if (m_current == before) applyPose(state);
}

void Animator::onEnable() {
  // The next update enters the first state afresh, with its events at time 0.
  if (rewindOnEnable) m_current = -1;
}

void Animator::lateUpdate() {
  const double seconds =
      updateMode == UpdateMode::UnscaledTime ? time().unscaledDeltaTime() : time().deltaTime();
  advance(static_cast<float>(seconds));
}

// Caches the object per track and looks it up again once it is gone or destroyed. A failed lookup
// is retried at the next pose, so a child created later is picked up.
GameObject* Animator::target(State& state, size_t track) {
  if (state.targets.size() != state.clip->tracks().size()) state.targets.assign(state.clip->tracks().size(), {});
  if (GameObject* known = state.targets[track].get()) {
    if (!known->destroyed()) return known;
  }
  const std::string& path = state.clip->tracks()[track].path;
  GameObject* found = path.empty() ? &gameObject() : childByPath(gameObject(), path);
  state.targets[track] = Handle<GameObject>(found);
  return found;
}

void Animator::applyPose(State& state) {
  const AnimationClip& clip = *state.clip;
  float at = m_time;
  // With length 2, a clock at 5 samples the clip at 1. Clips that do not loop pass the clock
  // through, and sampling holds their last key.
  if (clip.loop() && clip.length() > 0.0f) at = std::fmod(m_time, clip.length());
  for (size_t i = 0; i < clip.tracks().size(); ++i) {
    const AnimationTrack& track = clip.tracks()[i];
    GameObject* object = target(state, i);
    if (!object) continue;
    const Vec4 v = track.sample(at);
    switch (track.property) {
      case AnimatedProperty::Position:
        if (auto* rect = object->getComponent<ui::RectTransform>()) {
          rect->setAnchoredPosition({v.x, v.y});
          // Read after the anchored position is set, so that writing z keeps the resulting x and
          // y.
          const Vec3 p = object->transform().localPosition();
          object->transform().setLocalPosition({p.x, p.y, v.z});
        } else {
          object->transform().setLocalPosition(Vec3(v));
        }
        break;
      case AnimatedProperty::Scale:
        object->transform().setLocalScale(Vec3(v));
        break;
      case AnimatedProperty::Rotation:
        object->transform().setLocalEulerAngles(Vec3(v));
        break;
      case AnimatedProperty::Tint:
        if (auto* graphic = object->getComponent<ui::Graphic>()) graphic->color = {v.x, v.y, v.z, v.w};
        break;
      case AnimatedProperty::Alpha:
        if (auto* group = object->getComponent<ui::CanvasGroup>()) {
          group->alpha = v.x;
        } else if (auto* graphic = object->getComponent<ui::Graphic>()) {
          graphic->color.a = v.x;
        }
        break;
      case AnimatedProperty::Active:
        object->setActive(v.x > 0.5f);
        break;
    }
  }
}

}  // namespace engine
