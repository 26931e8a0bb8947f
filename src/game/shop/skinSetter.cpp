/*
 * Checks the saved skin index against the template list and spawns the match under this object.
 */
#include "game/shop/skinSetter.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void skinSetter::start() {
  const int32_t index = progress::SavedProgress(prefs()).selected(progress::ItemKind::Skin);
  // An empty slot is skipped just like an index off the list.
  if (index < 0 || static_cast<size_t>(index) >= skins.size() || !skins[static_cast<size_t>(index)]) return;
  engine().spawn(skins[static_cast<size_t>(index)], gameObject());
}

}  // namespace game
