/*
 * Each call sets both objects outright, so repeating it changes nothing; a missing object is
 * skipped and the other still switches.
 */
#include "game/menus/hideOneShowOne.hpp"

namespace game {

void hideOneShowOne::showRegularCase() {
  if (regularObject) regularObject->setActive(true);
  if (unRegularObject) unRegularObject->setActive(false);
}

void hideOneShowOne::showUnRegularCase() {
  if (unRegularObject) unRegularObject->setActive(true);
  if (regularObject) regularObject->setActive(false);
}

}  // namespace game
