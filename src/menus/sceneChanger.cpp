/*
 * Logs the saved ad-play number at start, and loads the scene named by sceneToName when asked.
 */
#include "menus/sceneChanger.hpp"

#include "platform/engine.hpp"
#include "progress/saved_progress.hpp"

namespace game {

void sceneChanger::start() {
  debugLog(engine::formatNumber(progress::SavedProgress(prefs()).adPlay()));
}

void sceneChanger::Go() { engine().loadScene(sceneToName); }

}  // namespace game
