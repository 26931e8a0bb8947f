/*
 * Checks the state every late update, and switches the mark only when it differs from what is
 * already shown.
 */
#include "presentation/LastLifeMark.hpp"

#include "platform/engine.hpp"
#include "progress/saved_progress.hpp"

namespace game {

void LastLifeMark::lateUpdate() {
  if (!mark) return;
  const bool lastLife = !progress::SavedProgress(prefs()).runLost() && !engine().findFirstWithTag("Heart");
  if (mark->activeSelf() != lastLife) mark->setActive(lastLife);
}

}  // namespace game
