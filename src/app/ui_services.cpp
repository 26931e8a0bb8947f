#include "app/ui_services.hpp"

#include <memory>
#include <string>

#include "app/object_json.hpp"
#include "app/script_driver.hpp"
#include "game/assets/sound_bank.hpp"
#include "backends/mixer/mixer_audio.hpp"
#include "backends/sdl/sdl_input.hpp"
#include "backends/sdl/sdl_url_opener.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/modal_overlay.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/url.hpp"

namespace app {

namespace {

using R = CommandResult;

std::string componentList(const engine::GameObject& object) {
  std::string list;
  for (const auto& component : object.components()) {
    list += (list.empty() ? "" : ", ") + std::string(component->typeName());
  }
  return list.empty() ? "none" : list;
}

// The button named by the command, or null with the reason in `result`.
engine::ui::Button* buttonOf(const ScriptCommand& c, ScriptDriver& d, CommandResult& result) {
  std::string error;
  engine::GameObject* object = d.object(c.words[0], error);
  if (!object) {
    result = R::broken(error);
    return nullptr;
  }
  auto* button = object->getComponent<engine::ui::Button>();
  if (!button) {
    result = R::broken(quoted(c.words[0]) + " has no Button (components: " + componentList(*object) + ")");
    return nullptr;
  }
  return button;
}

// A press needs a button that a player could press now.
bool pressable(const ScriptCommand& c, engine::ui::Button& button, CommandResult& result) {
  if (const auto* cover = engine::ModalOverlays(button.gameObject().engine()).screenCover()) {
    result = R::failed("expected " + quoted(c.words[0]) + " to be pressable, got covered by " + cover->describeCover());
    return false;
  }
  if (button.isInteractable()) return true;
  const char* state = !button.gameObject().activeInHierarchy() ? "inactive"
                      : !button.enabled()                      ? "a disabled Button"
                      : !button.interactable                   ? "not interactable"
                                                               : "not interactable (a canvas group above it)";
  result = R::failed("expected " + quoted(c.words[0]) + " to be active and interactable, got " + state);
  return false;
}

engine::Vec2 screenSize(engine::Engine& engine) {
  if (const auto* screen = engine.findService<engine::Screen>()) {
    return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
  }
  return {static_cast<float>(engine::Screen::kLongSide), static_cast<float>(engine::Screen::kShortSide)};
}

std::string keyNames() {
  std::string names;
  for (int i = 1; i < static_cast<int>(engine::Key::Count); ++i) {
    names += (names.empty() ? "" : ", ") + std::string(engine::keyName(static_cast<engine::Key>(i)));
  }
  return names;
}

void registerButtonCommands(engine::ui::UiSystem& ui, ScriptDriver& driver) {
  driver.setTextOf([](const engine::GameObject& object) { return engine::ui::textOf(object); });
  driver.addHandler("press", [&ui](const ScriptCommand& c, ScriptDriver& d) {
    CommandResult result;
    engine::ui::Button* button = buttonOf(c, d, result);
    if (!button || !pressable(c, *button, result)) return result;
    // Down in the next frame, up (and the click) in the one after; the next command sees the click's effects.
    ui.scriptDown(*button);
    ui.scriptUp(*button, 1);
    return R::done(2);
  });
  driver.addHandler("down", [&ui](const ScriptCommand& c, ScriptDriver& d) {
    CommandResult result;
    engine::ui::Button* button = buttonOf(c, d, result);
    if (!button || !pressable(c, *button, result)) return result;
    ui.scriptDown(*button);
    return R::done(1);
  });
  driver.addHandler("up", [&ui](const ScriptCommand& c, ScriptDriver& d) {
    CommandResult result;
    engine::ui::Button* button = buttonOf(c, d, result);
    if (!button) return result;
    ui.scriptUp(*button);
    return R::done(1);
  });
  driver.addHandler("expect text", [](const ScriptCommand& c, ScriptDriver& d) {
    std::string error;
    engine::GameObject* object = d.object(c.words[0], error);
    if (!object) return R::broken(error);
    const auto text = engine::ui::textOf(*object);
    if (!text) return R::broken(quoted(c.words[0]) + " has no Text (components: " + componentList(*object) + ")");
    if (*text == c.words[1]) return R::done();
    return R::failed("expected text " + quoted(c.words[0]) + " " + quoted(c.words[1]) + ", got " + quoted(*text));
  });
}

void registerInputCommands(engine::Input& input, ScriptDriver& driver) {
  driver.addHandler("pointer", [&input](const ScriptCommand& c, ScriptDriver& d) {
    const engine::Vec2 size = screenSize(d.engine());
    input.movePointerTo({static_cast<float>(c.numbers[0]) * size.x, static_cast<float>(c.numbers[1]) * size.y});
    return R::done();
  });
  driver.addHandler("touches", [&input](const ScriptCommand& c, ScriptDriver&) {
    if (c.integer >= engine::Input::kFirstFinger) {
      return R::broken("touches takes 0 to " + std::to_string(engine::Input::kFirstFinger - 1) + " fingers");
    }
    input.setTouches(static_cast<int>(c.integer));
    return R::done();
  });
  driver.addHandler("tilt", [&input](const ScriptCommand& c, ScriptDriver&) {
    const engine::Vec3 now = input.acceleration();
    input.setDeviceAcceleration({static_cast<float>(c.numbers[0]), now.y, now.z});
    return R::done();
  });
  driver.addHandler("key", [&input](const ScriptCommand& c, ScriptDriver&) {
    const auto key = engine::keyFromName(c.words[0]);
    if (!key) return R::broken("unknown key " + quoted(c.words[0]) + " (keys: " + keyNames() + ")");
    input.setKey(*key, c.flag);
    return R::done();
  });
  driver.addHandler("axis", [&input](const ScriptCommand& c, ScriptDriver&) {
    if (!input.setAxisOverride(c.words[0], static_cast<float>(c.numbers[0]))) {
      return R::broken("unknown axis " + quoted(c.words[0]) + " (axes: Horizontal, Vertical)");
    }
    return R::done();
  });
}

}  // namespace

void installUiServices(engine::Engine& engine) {
  engine.install<engine::Input>(std::make_unique<engine::Input>(&engine.log()));
  engine.install<engine::ui::UiSystem>(std::make_unique<engine::ui::UiSystem>());
  engine.install<engine::Audio>(std::make_unique<engine::HeadlessAudio>());
  engine.install<engine::UrlOpener>(std::make_unique<engine::HeadlessUrlOpener>(&engine.log()));
  engine.install<assets::SoundBank>(std::make_unique<assets::SoundBank>());
}

void installDesktopUiServices(engine::Engine& engine) {
  engine.install<engine::Audio>(std::make_unique<engine::MixerAudio>(engine.log()));
  engine.install<engine::UrlOpener>(std::make_unique<engine::SdlUrlOpener>(engine.log()));
  auto input = std::make_unique<engine::SdlInput>(engine.service<engine::Input>(), [&engine] {
    const auto* screen = engine.findService<engine::Screen>();
    return screen ? engine::Vec2(screen->width(), screen->height())
                  : engine::Vec2(engine::Screen::kLongSide, engine::Screen::kShortSide);
  });
  input->openDevices();
  engine.install<engine::SdlInput>(std::move(input));
}

void registerUiCommands(engine::Engine& engine, ScriptDriver& driver) {
  if (auto* ui = engine.findService<engine::ui::UiSystem>()) registerButtonCommands(*ui, driver);
  if (auto* input = engine.findService<engine::Input>()) registerInputCommands(*input, driver);
}

}  // namespace app
