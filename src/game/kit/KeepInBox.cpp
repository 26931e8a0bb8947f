/*
 * Clamps each axis separately and writes the position only if that changed it; min must not exceed
 * max on any axis.
 */
#include "game/kit/KeepInBox.hpp"

#include <glm/glm.hpp>

#include "engine/game_object.hpp"

namespace game {

void KeepInBox::lateUpdate() {
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  const engine::Vec3 kept = glm::clamp(p, min, max);
  if (kept != p) own.setPosition(kept);
}

}  // namespace game
