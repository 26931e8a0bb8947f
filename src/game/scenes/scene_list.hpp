#pragma once
// The game's scenes, registered by name in one table that the game, the tests and the benchmarks share.
// The first one registered is the scene the game opens.

namespace engine {
class SceneRegistry;
}

namespace scenes {

void registerScenes(engine::SceneRegistry& registry);

}  // namespace scenes
