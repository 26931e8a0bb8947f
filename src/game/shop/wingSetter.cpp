/*
 * Checks the saved wing index against the template list and spawns the match under this object.
 */
#include "game/shop/wingSetter.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void wingSetter::start() {
  const int32_t index = progress::SavedProgress(prefs()).selected(progress::ItemKind::Wing);
  // A failed test leaves the character without a wing; no default is put on instead.
  if (index < 0 || static_cast<size_t>(index) >= wings.size() || !wings[static_cast<size_t>(index)]) return;
  engine().spawn(wings[static_cast<size_t>(index)], gameObject());
}

}  // namespace game
