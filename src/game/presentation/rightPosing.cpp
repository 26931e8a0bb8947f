/*
 * The depth adds up over frames: from z = 0 with the target at 2, it stands at 2, 4, then 6.
 */
#include "game/presentation/rightPosing.hpp"

#include "engine/engine.hpp"

namespace game {

void rightPosing::update() {
  if (!player) return;
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  theSettingPose = {p.x, p.y, p.z + player->transform().position().z};
  own.setPosition(theSettingPose);
}

}  // namespace game
