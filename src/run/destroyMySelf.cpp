/*
 * Lowers timer by one fixed step per update and destroys destroyMe at zero or below.
 */
#include "run/destroyMySelf.hpp"

#include "platform/engine.hpp"

namespace game {

void destroyMySelf::update() {
  timer -= static_cast<float>(time().fixedDeltaTime());
  if (timer <= 0) engine().destroy(destroyMe.get());
}

}  // namespace game
