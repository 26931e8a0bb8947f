/*
 * Activates the linked panel when called, or does nothing if none is linked.
 */
#include "game/shop/showpanel.hpp"

#include "engine/game_object.hpp"

namespace game {

void showpanel::ShowPanel() {
  if (panelToShow) panelToShow->setActive(true);
}

}  // namespace game
