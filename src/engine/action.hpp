#pragma once
// Actions: the calls that the engine makes on a component's behalf: a UI press, a slider's new value, an
// animation event, an ad event. Scene builders and components bind them to a component's public operation
// with bindAction, which holds a handle: once the component is gone, or its object has been destroyed,
// calling the action does nothing, so a press or an ad event that comes after its scene has gone is dropped.
// Lists of actions (ActionList) hold what a control or an ad object calls.

#include <cstddef>
#include <exception>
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

namespace detail {

template <class... Ts>
struct TypeList {};

// The list without its first N types.
template <std::size_t N, class List, class = void>
struct DropFront;
template <class List>
struct DropFront<0, List> {
  using type = List;
};
template <std::size_t N, class First, class... Rest>
struct DropFront<N, TypeList<First, Rest...>, std::enable_if_t<(N > 0)>> : DropFront<N - 1, TypeList<Rest...>> {};

template <class List>
struct FunctionOf;
template <class... Ts>
struct FunctionOf<TypeList<Ts...>> {
  using type = std::function<void(Ts...)>;
};

}  // namespace detail

// An action that calls (component.*operation)(bound..., args...) while the component lives: the leading
// arguments are bound now (copied), the others come with each call (a slider's value, an ad's message).
//   reset.onClick.add(bindAction(stations, &PlaygroundStations::Reset));          // void()
//   tab.onClick.add(bindAction(stations, &PlaygroundStations::show, 2));          // void(): show(2)
//   slider.onValueChanged.add(bindAction(demo, &UiGalleryDemo::sliderMoved));   // void(float)
//   ad.onAdFailedToLoad.add(bindAction(*this, &tutorialTimer::HandleOnAdFailedToLoad));
template <class T, class Base, class... Params, class... Bound>
auto bindAction(T& component, void (Base::*operation)(Params...), Bound... bound) {
  static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>,
                "actions are bound to an operation of a component");
  static_assert(sizeof...(Bound) <= sizeof...(Params), "more arguments bound than the operation takes");
  using Remaining = typename detail::DropFront<sizeof...(Bound), detail::TypeList<Params...>>::type;
  using Function = typename detail::FunctionOf<Remaining>::type;
  Handle<T> handle(component);
  return Function([handle, operation, bound...](auto&&... args) {
    T* target = handle.get();
    if (!target || target->gameObject().destroyed()) return;
    (target->*operation)(bound..., std::forward<decltype(args)>(args)...);
  });
}

// Writes "`what` failed (reason)" to the log; out of line so that this header needs no log.
void reportActionFailure(Log* log, std::string_view what, const char* reason);

// Actions called with the same arguments, in the order they were added; each add is one more call, so an
// action added twice runs twice. An action that throws is reported on the log as "`what` failed (reason)"
// and the others still run: no exception leaves invoke.
template <class... Args>
class ActionList {
 public:
  using Function = std::function<void(Args...)>;
  void add(Function action) {
    if (action) m_actions.push_back(std::move(action));
  }
  void clear() { m_actions.clear(); }
  bool empty() const { return m_actions.empty(); }
  size_t size() const { return m_actions.size(); }

  // For the control or service that owns the list. Actions added or removed while the list runs take effect
  // from the next call on.
  void invoke(Log* log, std::string_view what, Args... args) const {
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

 private:
  std::vector<Function> m_actions;
};

}  // namespace engine
