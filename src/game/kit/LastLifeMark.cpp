/*
 * Each frame weighs the saved run state against the hearts under the bar, and touches the mark
 * only when its state has to change.
 */
#include "game/kit/LastLifeMark.hpp"

#include "engine/game_object.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void LastLifeMark::lateUpdate() {
  if (!mark) return;
  const bool lastLife = !progress::SavedProgress(prefs()).runLost() && !heartShown();
  if (mark->activeSelf() != lastLife) mark->setActive(lastLife);
}

bool LastLifeMark::heartShown() const {
  // Without a bar no heart counts as shown, so the mark follows runLost() alone.
  if (!bar) return false;
  for (const engine::Transform* child : bar->transform().children()) {
    const engine::GameObject& object = child->gameObject();
    if (object.compareTag(tags::kHeart) && object.activeInHierarchy() && !object.destroyed()) return true;
  }
  return false;
}

}  // namespace game
