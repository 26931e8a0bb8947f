#pragma once
// The ad service of a run: the emulator, set by --ads.

#include <string>

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace app {

// Installs the ad emulator with `plan` (the --ads text, already checked by the command line).
void installAdServices(engine::Engine& engine, const std::string& plan);

// In a window: the emulator draws its test ads over everything else.
void addAdOverlay(engine::Engine& engine, engine::Renderer& renderer);

}  // namespace app
