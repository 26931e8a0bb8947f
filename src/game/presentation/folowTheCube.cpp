/*
 * Overwrites its z with the target's, without smoothing, and stays put when no target is set.
 */
#include "game/presentation/folowTheCube.hpp"

#include "engine/engine.hpp"

namespace game {

void folowTheCube::update() {
  if (!player) return;
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  own.setPosition({p.x, p.y, player->transform().position().z});
}

}  // namespace game
