/*
 * Blends the whole position toward the cloud but keeps only the resulting height; x and z stay its
 * own.
 */
#include "game/presentation/cloudPower.hpp"

#include "engine/engine.hpp"

namespace game {

void cloudPower::update() {
  if (!cloud) return;
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  const float y = engine::blend(p, cloud->transform().position(), smoothSpeed).y;
  own.setPosition({p.x, y, p.z});
}

}  // namespace game
