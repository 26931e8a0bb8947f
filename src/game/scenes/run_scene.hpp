#pragma once
// The main run, in portrait ("thirdMode") or landscape ("secondMode"): the player, the track generator and
// everything it places, the travelling floor, walls and cleanup, the camera rig and the run's canvas.

#include <string>

namespace engine {
class Engine;
}

namespace scenes {

void buildRunScene(engine::Engine& engine, bool portrait, const std::string& sceneName);

}  // namespace scenes
