#pragma once
// The one place that picks the services of a run: real backends in a window, headless stand-ins otherwise.

#include <string>

namespace engine {
class Engine;
class SdlWindow;
}  // namespace engine

namespace app {

struct Options;

// Installs every service on `engine` for a headless run.
void installHeadlessServices(engine::Engine& engine, const Options& options);

// Installs every service for a run in `window`: the headless ones, then the window's screen and renderer
// in their place. False with `error` set when the renderer cannot start (fonts, shaders).
bool installWindowServices(engine::Engine& engine, const Options& options, engine::SdlWindow& window,
                           std::string& error);

}  // namespace app
