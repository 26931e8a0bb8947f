/*
 * Replaces only its y with the animated object's, without smoothing; x and z stay its own.
 */
#include "game/presentation/upDown.hpp"

#include "engine/engine.hpp"

namespace game {

void upDown::fixedUpdate() {
  if (!upDownAnim) return;
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  own.setPosition({p.x, upDownAnim->transform().position().y, p.z});
}

}  // namespace game
