/*
 * Moves the player to one of four markers in a single step; only the position is copied, so
 * rotation and scale stay.
 */
#include "game/presentation/buttons.hpp"

#include "engine/game_object.hpp"

namespace game {

void buttons::jumpTo(const ObjectRef& marker) {
  if (player && marker) player->transform().setPosition(marker->transform().position());
}

void buttons::rightu() { jumpTo(ru); }
void buttons::leftu() { jumpTo(lu); }
void buttons::rightd() { jumpTo(rd); }
void buttons::leftd() { jumpTo(ld); }

}  // namespace game
