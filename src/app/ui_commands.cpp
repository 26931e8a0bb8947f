/*
 * Carries out the script's commands on buttons, labels and input by driving the engine's UiSystem
 * and Input services. A command that cannot be carried out, such as one naming an unknown object
 * or key, comes back as broken; a game state other than the one expected comes back as failed. The
 * button commands find their target through buttonOf, and press and down also ask pressable before
 * any event is sent. Their result carries the number of frames the events need, while the input
 * commands only set state and return at once.
 */
#include <string>

#include "app/script_driver.hpp"
#include "app/script_handlers.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/modal_overlay.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {

namespace {

using R = CommandResult;

// An object without components gives "none", so the messages built from this never end in an empty
// list.
std::string componentList(const engine::GameObject& object) {
  std::string list;
  for (const auto& component : object.components()) {
    list += (list.empty() ? "" : ", ") + std::string(component->typeName());
  }
  return list.empty() ? "none" : list;
}

// The button named `query`, or null with the reason in `result`.
engine::ui::Button* buttonOf(const std::string& query, ScriptDriver& d, CommandResult& result) {
  std::string error;
  engine::GameObject* object = d.object(query, error);
  if (!object) {
    result = R::broken(error);
    return nullptr;
  }
  auto* button = object->getComponent<engine::ui::Button>();
  if (!button) {
    result = R::broken(quoted(query) + " has no Button (components: " + componentList(*object) + ")");
    return nullptr;
  }
  return button;
}

// A press needs a button that a player could press now.
bool pressable(const std::string& query, engine::ui::Button& button, CommandResult& result) {
  // Asked before the button's own state: when a button is both covered and inactive, the message
  // names the cover.
  if (const auto* cover = engine::ModalOverlays(button.gameObject().engine()).screenCover()) {
    result = R::failed("expected " + quoted(query) + " to be pressable, got covered by " + cover->describeCover());
    return false;
  }
  if (button.isInteractable()) return true;
  // Goes from the widest cause to the narrowest and names the first that holds, so a disabled
  // Button on an inactive object reads "inactive". The last case is what remains when the object,
  // the component and its own flag are all on.
  const char* state = !button.gameObject().activeInHierarchy() ? "inactive"
                      : !button.enabled()                      ? "a disabled Button"
                      : !button.interactable                   ? "not interactable"
                                                               : "not interactable (a canvas group above it)";
  result = R::failed("expected " + quoted(query) + " to be active and interactable, got " + state);
  return false;
}

// In pixels of the run's Screen, or the engine's standard landscape size where no Screen is
// installed.
engine::Vec2 screenSize(engine::Engine& engine) {
  if (const auto* screen = engine.findService<engine::Screen>()) {
    return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
  }
  return {static_cast<float>(engine::Screen::kLongSide), static_cast<float>(engine::Screen::kShortSide)};
}

// Starts at 1, so the enumerator with value 0 is not offered as a key; Count is the bound and not
// a key either.
std::string keyNames() {
  std::string names;
  for (int i = 1; i < static_cast<int>(engine::Key::Count); ++i) {
    names += (names.empty() ? "" : ", ") + std::string(engine::keyName(static_cast<engine::Key>(i)));
  }
  return names;
}

}  // namespace

bool hasUi(engine::Engine& engine) { return engine.findService<engine::ui::UiSystem>() != nullptr; }

bool hasInput(engine::Engine& engine) { return engine.findService<engine::Input>() != nullptr; }

// The function returned captures nothing, so it does not hold on to `engine`.
TextOf labelTexts(engine::Engine& engine) {
  if (!hasUi(engine)) return {};
  return [](const engine::GameObject& object) { return engine::ui::textOf(object); };
}

// Both checks run once, before the down. The up is sent now as well but set one frame later, and
// done(2) covers the two frames.
CommandResult handle(const verbs::Press& args, ScriptDriver& driver) {
  CommandResult result;
  engine::ui::Button* button = buttonOf(args.object, driver, result);
  if (!button || !pressable(args.object, *button, result)) return result;
  driver.engine().service<engine::ui::UiSystem>().scriptDown(*button);
  driver.engine().service<engine::ui::UiSystem>().scriptUp(*button, 1);
  return R::done(2);
}

// Leaves the button held: the release is a command of its own, so a script can run frames in
// between.
CommandResult handle(const verbs::Down& args, ScriptDriver& driver) {
  CommandResult result;
  engine::ui::Button* button = buttonOf(args.object, driver, result);
  if (!button || !pressable(args.object, *button, result)) return result;
  driver.engine().service<engine::ui::UiSystem>().scriptDown(*button);
  return R::done(1);
}

// Does not ask pressable, so the release is accepted even if the button was covered or switched
// off after its down.
CommandResult handle(const verbs::Up& args, ScriptDriver& driver) {
  CommandResult result;
  engine::ui::Button* button = buttonOf(args.object, driver, result);
  if (!button) return result;
  driver.engine().service<engine::ui::UiSystem>().scriptUp(*button);
  return R::done(1);
}

// Compares the whole text exactly, as it is now, without running a frame. An object without a Text
// is a broken command; a different text is a failed expectation.
CommandResult handle(const verbs::ExpectText& args, ScriptDriver& driver) {
  std::string error;
  engine::GameObject* object = driver.object(args.object, error);
  if (!object) return R::broken(error);
  const auto text = engine::ui::textOf(*object);
  if (!text) return R::broken(quoted(args.object) + " has no Text (components: " + componentList(*object) + ")");
  if (*text == args.text) return R::done();
  return R::failed("expected text " + quoted(args.object) + " " + quoted(args.text) + ", got " + quoted(*text));
}

// x and y are fractions of the screen: 0.5 and 0.25 on a screen of 1280 by 720 give the point
// (640, 180).
CommandResult handle(const verbs::Pointer& args, ScriptDriver& driver) {
  const engine::Vec2 size = screenSize(driver.engine());
  driver.engine().service<engine::Input>().movePointerTo(
      {static_cast<float>(args.x) * size.x, static_cast<float>(args.y) * size.y});
  return R::done();
}

CommandResult handle(const verbs::Touches& args, ScriptDriver& driver) {
  // kFirstFinger itself is already too many. The test comes before the cast to int, while the
  // count still has its full width.
  if (args.count >= engine::Input::kFirstFinger) {
    return R::broken("touches takes 0 to " + std::to_string(engine::Input::kFirstFinger - 1) + " fingers");
  }
  driver.engine().service<engine::Input>().setTouches(static_cast<int>(args.count));
  return R::done();
}

// Replaces only x; y and z are read back first, so that they keep their current values.
CommandResult handle(const verbs::Tilt& args, ScriptDriver& driver) {
  const engine::Vec3 now = driver.engine().service<engine::Input>().acceleration();
  driver.engine().service<engine::Input>().setDeviceAcceleration({static_cast<float>(args.x), now.y, now.z});
  return R::done();
}

CommandResult handle(const verbs::Key& args, ScriptDriver& driver) {
  const auto key = engine::keyFromName(args.key);
  if (!key) return R::broken("unknown key " + quoted(args.key) + " (keys: " + keyNames() + ")");
  driver.engine().service<engine::Input>().setKey(*key, args.down);
  return R::done();
}

// The call is also the check of the name: it returns false for an axis it does not know.
CommandResult handle(const verbs::Axis& args, ScriptDriver& driver) {
  if (!driver.engine().service<engine::Input>().setAxisOverride(args.axis, static_cast<float>(args.value))) {
    return R::broken("unknown axis " + quoted(args.axis) + " (axes: Horizontal, Vertical)");
  }
  return R::done();
}

}  // namespace app
