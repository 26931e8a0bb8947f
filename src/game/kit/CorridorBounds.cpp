#include "game/kit/CorridorBounds.hpp"

#include <algorithm>

#include "engine/assert.hpp"
#include "engine/engine.hpp"
#include "engine/physics.hpp"

namespace game {

void CorridorBounds::start() {
  ENGINE_ASSERT(!mover || mover->runsBefore(*this),
                "CorridorBounds must be added after its mover, or the mover's step reaches the walls unchecked");
}

void CorridorBounds::fixedUpdate() {
  // Half the contact distance short of the wall: close enough for a contact to begin, no overlap to push back.
  const float limit = halfWidth - radius - engine::kContactDistance / 2;
  engine::Transform& own = transform();
  const engine::Vec3 p = own.position();
  const float x = std::clamp(p.x, -limit, limit);
  if (x != p.x) own.setPosition({x, p.y, p.z});
}

}  // namespace game
