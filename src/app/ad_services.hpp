#pragma once
// The ad service of a run (the emulator, set by --ads) and the automation commands it serves.

#include <string>

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace app {

class ScriptDriver;

// Installs the ad emulator with `plan` (the --ads text, already checked by the command line).
void installAdServices(engine::Engine& engine, const std::string& plan);

// In a window: the emulator draws its test ads over everything else.
void addAdOverlay(engine::Engine& engine, engine::Renderer& renderer);

// ads UNIT|* load ok|fail "MSG" [after S] and ads UNIT|* view watch|close|fail "MSG".
void registerAdCommands(engine::Engine& engine, ScriptDriver& driver);

}  // namespace app
