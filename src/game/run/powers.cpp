/*
 * Objects not tagged "Player" are ignored, and destroyMe need not be the trigger's own object.
 */
#include "game/run/powers.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"

namespace game {

void powers::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) engine().destroy(destroyMe.get());
}

}  // namespace game
