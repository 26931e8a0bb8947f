/*
 * Destroys destroyMe, which need not be this object, when a collider tagged "Player" enters.
 */
#include "run/powers.hpp"

#include "platform/collider.hpp"
#include "platform/engine.hpp"

namespace game {

void powers::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) engine().destroy(destroyMe.get());
}

}  // namespace game
