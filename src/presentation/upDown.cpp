/*
 * Takes only y from the animated object, and writes back the object's own x and z unchanged.
 */
#include "presentation/upDown.hpp"

#include "platform/engine.hpp"

namespace game {

void upDown::fixedUpdate() {
  if (!upDownAnim) return;
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  own.setPosition({p.x, upDownAnim->transform().position().y, p.z});
}

}  // namespace game
