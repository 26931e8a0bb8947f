/*
 * Destroys the object behind whichever collider enters the trigger, with no tag check.
 */
#include "run/destroy.hpp"

#include "platform/collider.hpp"
#include "platform/engine.hpp"

namespace game {

void destroy::onTriggerEnter(engine::Collider& other) { engine().destroy(&other.gameObject()); }

}  // namespace game
