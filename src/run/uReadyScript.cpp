/*
 * Sets the time scale back to 1, ending the freeze of game time.
 */
#include "run/uReadyScript.hpp"

#include "platform/engine.hpp"

namespace game {

void uReadyScript::theWorld() {
  time().setTimeScale(1.0);
  engine().destroy(me.get());
}

}  // namespace game
