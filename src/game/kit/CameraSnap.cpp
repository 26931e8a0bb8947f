/*
 * Moves the rig before aiming it, since the aim depends on where it stands.
 */
#include "game/kit/CameraSnap.hpp"

#include "engine/game_object.hpp"

namespace game {

void CameraSnap::onEnable() {
  if (!rig || !target) return;
  const engine::Vec3 at = target->transform().position();
  rig->transform().setPosition(at + offset);
  rig->transform().lookAt(at);
}

}  // namespace game
