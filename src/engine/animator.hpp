#pragma once
// Animator: a small state machine that plays procedural clips on an object and the objects below it.
//
// Parameters: named triggers (a set trigger stays set until a transition that needs it is taken, which
// consumes it, or until resetTrigger) and named bools. Unknown names simply start unset / false.
// States: a name and a clip; the first state added is where the animator starts. Transitions: from a state (or
// from any state) to another, taken when their trigger is set and their bool has the wanted value (either may
// be left out), or, with afterEnd, once the state has played its clip's length. At most one transition is
// taken per update, the first in the order they were added; a transition from any state never re-enters the
// state that is playing.
// Events: an action at a clip time of a state, called when playback reaches that time (each loop, for a
// looping clip), e.g. the end of the ready countdown calls its operation.
//
// The animator runs in lateUpdate, after every update of the frame, so triggers set in update or in a UI
// action are seen in the same frame. It advances by the scaled frame time, or by the real frame time with
// UpdateMode::UnscaledTime (menus that must move at time scale 0). While disabled it stands still and keeps
// its state and parameters; so does an animator whose object is switched off, unless it rewinds on enable:
// then switching its object on again plays its first state from the start (a countdown shown once more).

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.hpp"
#include "engine/animation_clip.hpp"
#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace engine {

inline constexpr const char* kAnyState = "*";

struct AnimatorTransition {
  std::string from = kAnyState;  // a state's name, or kAnyState
  std::string to;
  std::string trigger;           // empty: no trigger needed
  std::string boolName;          // empty: no bool needed
  bool boolValue = true;
  bool afterEnd = false;         // only once the state has played its clip's length

  static AnimatorTransition onTrigger(std::string_view from, std::string_view to, std::string_view trigger) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.trigger = trigger;
    return t;
  }
  static AnimatorTransition onBool(std::string_view from, std::string_view to, std::string_view name, bool value) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.boolName = name;
    t.boolValue = value;
    return t;
  }
  static AnimatorTransition atEnd(std::string_view from, std::string_view to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.afterEnd = true;
    return t;
  }
};

class Animator : public Component {
 public:
  enum class UpdateMode { ScaledTime, UnscaledTime };
  UpdateMode updateMode = UpdateMode::ScaledTime;
  float speed = 1.0f;
  bool rewindOnEnable = false;

  // Building (scene builders): states, transitions and events; names must refer to states already added.
  void addState(const std::string& name, AnimationClipRef clip);
  void addTransition(AnimatorTransition transition);
  void addEvent(const std::string& state, float time, Action action);

  void setTrigger(std::string_view name) { m_triggers.emplace(name); }
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const { return m_triggers.find(name) != m_triggers.end(); }
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  // Switches to a state at once (its clip from the start); an unknown name is logged and ignored.
  void play(const std::string& state);
  // The state playing ("" before the first update of an animator without states).
  const std::string& currentState() const;
  // Seconds the current state has played.
  float stateTime() const { return m_time; }

  void onEnable() override;
  void lateUpdate() override;
  // One update of `seconds` (lateUpdate calls it with the frame's time).
  void advance(float seconds);

 private:
  struct Event {
    float time;
    Action action;
  };
  struct State {
    std::string name;
    AnimationClipRef clip;
    std::vector<Event> events;
    std::vector<Handle<GameObject>> targets;  // one per clip track, found on first use
  };

  int find(const std::string& name) const;
  void enter(int state);
  bool takeTransition();
  void fireEvents(State& state, float from, float to);
  void applyPose(State& state);
  GameObject* target(State& state, size_t track);

  std::vector<State> m_states;
  std::vector<AnimatorTransition> m_transitions;
  std::set<std::string, std::less<>> m_triggers;
  std::map<std::string, bool, std::less<>> m_bools;
  const std::string m_noState;
  int m_current = -1;
  float m_time = 0.0f;
  bool m_fresh = false;  // entered and not yet advanced: events at time 0 are still due
};

}  // namespace engine
