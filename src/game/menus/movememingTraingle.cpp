/*
 * Draws once at start; 0 to 4 switches off even an animator the scene left enabled.
 */
#include "game/menus/movememingTraingle.hpp"

#include "engine/engine.hpp"

namespace game {

void movememingTraingle::start() {
  posibble = random().range(0, 6);
  animator = getComponent<engine::Animator>();
  if (animator) animator->setEnabled(posibble == 5);
}

}  // namespace game
