#include "game/kit/CorridorBounds.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace game {

void CorridorBounds::fixedUpdate() {
  // Half a millimetre short of the wall: close enough for a contact to begin, no overlap to push back.
  const float limit = halfWidth - radius - 0.0005f;
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  const float x = std::clamp(p.x, -limit, limit);
  if (x != p.x) own.setPosition({x, p.y, p.z});
}

}  // namespace game
