/*
 * Sets time scale 1 first, then hides the object if set.
 */
#include "game/run/uReadyScript.hpp"

#include "engine/engine.hpp"

namespace game {

void uReadyScript::theWorld() {
  time().setTimeScale(1.0);
  if (me) me->setActive(false);
}

}  // namespace game
