/*
 * Activates the assigned panel on request; with panelToShow unset the call does nothing.
 */
#include "shop/showpanel.hpp"

#include "platform/game_object.hpp"

namespace game {

void showpanel::ShowPanel() {
  if (panelToShow) panelToShow->setActive(true);
}

}  // namespace game
