#pragma once
// Actions: calls without arguments that scene builders bind to a component's public operation (UI presses,
// animation events). A bound action holds a handle, so once the component is gone, or its object has been
// destroyed, calling the action does nothing.

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/handle.hpp"

namespace engine {

class Log;

using Action = std::function<void()>;
using ValueAction = std::function<void(float)>;

// An action that calls (component.*operation)() while the component lives.
template <class T, class Base>
Action bindAction(T& component, void (Base::*operation)()) {
  static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>,
                "actions are bound to an operation of a component");
  Handle<T> handle(component);
  return [handle, operation] {
    T* target = handle.get();
    if (!target || target->gameObject().destroyed()) return;
    (target->*operation)();
  };
}

// The same for operations that take the new value of a slider or scrollbar.
template <class T, class Base>
ValueAction bindValueAction(T& component, void (Base::*operation)(float)) {
  static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>,
                "actions are bound to an operation of a component");
  Handle<T> handle(component);
  return [handle, operation](float value) {
    T* target = handle.get();
    if (!target || target->gameObject().destroyed()) return;
    (target->*operation)(value);
  };
}

// Actions called in the order they were added. An action that throws is reported on the log as "`what`
// failed (reason)" and the others still run: no exception leaves invoke.
template <class Signature>
class BasicActionList {
 public:
  using Function = std::function<Signature>;
  void add(Function action) {
    if (action) m_actions.push_back(std::move(action));
  }
  void clear() { m_actions.clear(); }
  bool empty() const { return m_actions.empty(); }
  size_t size() const { return m_actions.size(); }

  // Actions added or removed while the list runs take effect from the next call on.
  template <class... Args>
  void invoke(Log* log, std::string_view what, Args... args) const;

 private:
  std::vector<Function> m_actions;
};

using ActionList = BasicActionList<void()>;
using ValueActionList = BasicActionList<void(float)>;

// Writes "`what` failed (reason)" to the log; out of line so that this header needs no log.
void reportActionFailure(Log* log, std::string_view what, const char* reason);

template <class Signature>
template <class... Args>
void BasicActionList<Signature>::invoke(Log* log, std::string_view what, Args... args) const {
  if (m_actions.empty()) return;
  const std::vector<Function> snapshot = m_actions;
  for (const Function& action : snapshot) {
    try {
      action(args...);
    } catch (const std::exception& error) {
      reportActionFailure(log, what, error.what());
    } catch (...) {
      reportActionFailure(log, what, "unknown error");
    }
  }
}

}  // namespace engine
