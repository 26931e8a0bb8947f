/*
 * The scene name comes from sceneToReload, so the component is not tied to one scene.
 */
#include "game/run/losingButtons.hpp"

#include "engine/engine.hpp"

namespace game {

void losingButtons::RestartButton() { engine().loadScene(sceneToReload); }

}  // namespace game
