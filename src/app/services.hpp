#pragma once
// The one place that picks the services of a run: real backends in a window, headless stand-ins otherwise.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
class Screen;
class SdlWindow;
}  // namespace engine

namespace app {

struct Options;

// What stands around the run's screen: a recording or a replay of the run (empty: nothing).
using ScreenWrap = std::function<std::unique_ptr<engine::Screen>(std::unique_ptr<engine::Screen>)>;

// Installs every service on `engine` for a headless run.
void installHeadlessServices(engine::Engine& engine, const Options& options, const ScreenWrap& wrap = {});

// Installs every service for a run in `window`: the headless ones, then the window's screen and renderer
// in their place. False with `error` set when the renderer cannot start (fonts, shaders). A replay
// (options.replay) does not listen to the window's input: its input comes from the recording.
bool installWindowServices(engine::Engine& engine, const Options& options, engine::SdlWindow& window,
                           std::string& error, const ScreenWrap& wrap = {});

}  // namespace app
