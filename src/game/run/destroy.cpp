/*
 * Applies no tag filter, so the trigger's placement decides what is removed.
 */
#include "game/run/destroy.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"

namespace game {

void destroy::onTriggerEnter(engine::Collider& other) { engine().destroy(&other.gameObject()); }

}  // namespace game
