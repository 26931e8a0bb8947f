/*
 * Loads whichever scene sceneToReload names, so the target is data, not code.
 */
#include "run/losingButtons.hpp"

#include "platform/engine.hpp"

namespace game {

void losingButtons::RestartButton() { engine().loadScene(sceneToReload); }

}  // namespace game
