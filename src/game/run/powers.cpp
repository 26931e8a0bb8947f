/*
 * Destroys whatever destroyMe refers to, once per player contact, and ignores contacts with other
 * tags.
 */
#include "game/run/powers.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void powers::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) engine().destroy(destroyMe.get());
}

}  // namespace game
