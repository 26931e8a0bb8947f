/*
 * At a physics step of 0.02 the count of 2 lasts about 100 frames, at 0.002 about 1000.
 */
#include "game/run/destroyMySelf.hpp"

#include "engine/engine.hpp"

namespace game {

void destroyMySelf::update() {
  timer -= static_cast<float>(time().fixedDeltaTime());
  if (timer <= 0) engine().destroy(destroyMe.get());
}

}  // namespace game
