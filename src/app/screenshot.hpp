#pragma once
// Screenshots: the last frame the renderer drew, written as a PNG (folders made as needed), for --screenshot and the
// script's "screenshot FILE".

#include <string>

#include "app/script_command.hpp"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace app {

class ScriptDriver;
struct CommandResult;

// False with `error` set to one line when there is no frame or the file cannot be written.
bool saveScreenshot(engine::Renderer& renderer, const std::string& path, std::string& error);

// Whether the run has a renderer that draws (a window, or offscreen).
bool drawsFrames(engine::Engine& engine);

CommandResult handle(const verbs::Screenshot& args, ScriptDriver& driver);

}  // namespace app
