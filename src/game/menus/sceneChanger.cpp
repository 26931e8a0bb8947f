/*
 * Go() reads the scene name at the moment of the call; the value logged at start does not affect
 * it.
 */
#include "game/menus/sceneChanger.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void sceneChanger::start() {
  debugLog(engine::formatNumber(progress::SavedProgress(prefs()).adPlay()));
}

void sceneChanger::Go() { engine().loadScene(sceneToName); }

}  // namespace game
