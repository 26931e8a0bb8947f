#pragma once
// A push button. onPress runs when the first pointer goes down on it, onRelease when the last one lets go
// (inside or outside, so a held button is never left stuck), then onClick when that release is inside the
// button. A shortcut key acts as a pointer on the button: down presses it, up releases it and clicks it (Space
// holds the fly button, Escape presses pause, T holds turbo). Actions are bound with engine::bindAction.

#include "engine/action.hpp"
#include "engine/input.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

class Button : public Selectable {
 public:
  ActionList<> onPress;
  ActionList<> onRelease;
  ActionList<> onClick;
  Key shortcut = Key::Unknown;

 protected:
  void pressed(Vec2 screen) override;
  void released(bool click) override;

 private:
  void run(const ActionList<>& actions, const char* what);
};

}  // namespace engine::ui
