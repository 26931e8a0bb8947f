#pragma once
// The handler of each verb of the automation script: the overload of handle() for its arguments, which the driver
// finds by their type, and for each service whether the run has it. They sit with their service: the driver's own
// in driver_commands.cpp, the UI's and the input's in ui_commands.cpp, the ads' in ad_commands.cpp and the
// window's in screenshot.cpp.

#include "app/object_json.hpp"
#include "app/script_command.hpp"

namespace engine {
class Engine;
}

namespace app {

class ScriptDriver;
struct CommandResult;

// The driver's own, on the engine alone: scenes, frames and time, the random seed, saved progress, the checks that
// need no service, and dumps.
CommandResult handle(const verbs::Scene& args, ScriptDriver& driver);
CommandResult handle(const verbs::Frames& args, ScriptDriver& driver);
CommandResult handle(const verbs::Seconds& args, ScriptDriver& driver);
CommandResult handle(const verbs::Seed& args, ScriptDriver& driver);
CommandResult handle(const verbs::Timescale& args, ScriptDriver& driver);
CommandResult handle(const verbs::PrefsSet& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectPrefs& args, ScriptDriver& driver);
// Lines are matched in order: the next expect log looks after the line this one found.
CommandResult handle(const verbs::ExpectLog& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectActive& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectExists& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectScene& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectCount& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectPosition& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectTimescale& args, ScriptDriver& driver);
// One line of JSON on the driver's output.
CommandResult handle(const verbs::Dump& args, ScriptDriver& driver);

// The UI service.
bool hasUi(engine::Engine& engine);
// The text that the UI's labels show, or nothing where the run has no UI.
TextOf labelTexts(engine::Engine& engine);
// Down in the next frame, up (and the click) in the one after; the next command sees the click's effects.
CommandResult handle(const verbs::Press& args, ScriptDriver& driver);
CommandResult handle(const verbs::Down& args, ScriptDriver& driver);
CommandResult handle(const verbs::Up& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectText& args, ScriptDriver& driver);

// The input service.
bool hasInput(engine::Engine& engine);
CommandResult handle(const verbs::Pointer& args, ScriptDriver& driver);
CommandResult handle(const verbs::Touches& args, ScriptDriver& driver);
CommandResult handle(const verbs::Tilt& args, ScriptDriver& driver);
CommandResult handle(const verbs::Key& args, ScriptDriver& driver);
CommandResult handle(const verbs::Axis& args, ScriptDriver& driver);

// The scripted ad service (the emulator of every run).
bool hasScriptedAds(engine::Engine& engine);
CommandResult handle(const verbs::Ads& args, ScriptDriver& driver);

// A renderer that draws: a window, or offscreen.
bool drawsFrames(engine::Engine& engine);
CommandResult handle(const verbs::Screenshot& args, ScriptDriver& driver);

}  // namespace app
