#pragma once
// The one place that picks the services of a run: real backends in a window, headless stand-ins otherwise,
// and the automation commands each service serves.

namespace engine {
class Engine;
}

namespace app {

class ScriptDriver;
struct Options;

// Installs every service on `engine` for a headless run.
void installHeadlessServices(engine::Engine& engine, const Options& options);

// Adds to `driver` the script commands of the services installed on `engine`.
void registerServiceCommands(engine::Engine& engine, ScriptDriver& driver);

}  // namespace app
