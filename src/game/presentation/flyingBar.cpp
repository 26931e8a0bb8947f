/*
 * Hands the vertical velocity to the slider, and only when both references are set.
 */
#include "game/presentation/flyingBar.hpp"

namespace game {

void flyingBar::fixedUpdate() {
  if (rb && slider) slider->setValue(rb->velocity().y);
}

}  // namespace game
