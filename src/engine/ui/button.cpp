#include "engine/ui/button.hpp"

#include "engine/engine.hpp"

namespace engine::ui {

void Button::run(const ActionList<>& actions, const char* what) {
  if (actions.empty()) return;
  actions.invoke(&engine().log(), "The " + std::string(what) + " action of button \"" + gameObject().path() + "\"");
}

void Button::pressed(Vec2) { run(onPress, "press"); }

void Button::released(bool click) {
  run(onRelease, "release");
  // The release action may have switched the button off or destroyed it: then there is no click.
  if (click && isInteractable() && !gameObject().destroyed()) run(onClick, "click");
}

}  // namespace engine::ui
