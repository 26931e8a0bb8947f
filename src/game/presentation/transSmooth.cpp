/*
 * Takes x and y from the blend but z straight from the goal, and turns last so that the view fits
 * the new position.
 */
#include "game/presentation/transSmooth.hpp"

#include "engine/engine.hpp"

namespace game {

void transSmooth::fixedUpdate() {
  if (!player) return;
  engine::Transform& own = transform();
  const engine::Vec3 target = player->transform().position();
  const engine::Vec3 wanted = target + offset;
  const engine::Vec3 smoothed = engine::blend(own.position(), wanted, smoothSpeed);
  own.setPosition({smoothed.x, smoothed.y, wanted.z});
  own.lookAt(target, engine::kUp);
}

}  // namespace game
