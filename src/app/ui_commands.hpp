#pragma once
// The commands the UI service serves (press, down, up, expect text) and those the input service serves (pointer,
// touches, tilt, key, axis), and the text of labels in dumps.

#include "app/object_json.hpp"
#include "app/script_command.hpp"

namespace engine {
class Engine;
}

namespace app {

class ScriptDriver;
struct CommandResult;

bool hasUi(engine::Engine& engine);
bool hasInput(engine::Engine& engine);

// The text that the UI's labels show, or nothing where the run has no UI.
TextOf labelTexts(engine::Engine& engine);

// Down in the next frame, up (and the click) in the one after; the next command sees the click's effects.
CommandResult handle(const verbs::Press& args, ScriptDriver& driver);
CommandResult handle(const verbs::Down& args, ScriptDriver& driver);
CommandResult handle(const verbs::Up& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectText& args, ScriptDriver& driver);

CommandResult handle(const verbs::Pointer& args, ScriptDriver& driver);
CommandResult handle(const verbs::Touches& args, ScriptDriver& driver);
CommandResult handle(const verbs::Tilt& args, ScriptDriver& driver);
CommandResult handle(const verbs::Key& args, ScriptDriver& driver);
CommandResult handle(const verbs::Axis& args, ScriptDriver& driver);

}  // namespace app
