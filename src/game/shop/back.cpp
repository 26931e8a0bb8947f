/*
 * Hides one object and shows another, skipping a reference that is unset.
 */
#include "game/shop/back.hpp"

#include "engine/game_object.hpp"

namespace game {

void back::Back() {
  // Hiding comes first, so an object set as both ends up active.
  if (hidePanel) hidePanel->setActive(false);
  if (showPanle) showPanle->setActive(true);
}

}  // namespace game
