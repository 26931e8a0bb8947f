/*
 * Only the exact text "OFF" gives the off colour; any other label gives the on colour.
 */
#include "game/kit/SwitchLook.hpp"

namespace game {

void SwitchLook::lateUpdate() {
  if (label && face) face->color = label->text == "OFF" ? off : on;
}

}  // namespace game
