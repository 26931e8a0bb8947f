/*
 * Checks the saved tail index against the template list and spawns the match under this object.
 */
#include "game/shop/tailSetter.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void tailSetter::start() {
  const int32_t index = progress::SavedProgress(prefs()).selected(progress::ItemKind::Tail);
  // The index is proved in range before the slot itself is tested for a template.
  if (index < 0 || static_cast<size_t>(index) >= tails.size() || !tails[static_cast<size_t>(index)]) return;
  engine().spawn(tails[static_cast<size_t>(index)], gameObject());
}

}  // namespace game
