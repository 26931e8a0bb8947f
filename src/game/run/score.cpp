/*
 * Counts one for each trigger entry with a matching tag; the count keeps rising even when no label
 * is set.
 */
#include "game/run/score.hpp"

#include <string>

#include "engine/collider.hpp"
#include "engine/game_object.hpp"

namespace game {

void score::onTriggerEnter(engine::Collider& other) {
  const engine::GameObject& passed = other.gameObject();
  if (!passed.compareTag("firstPlane") && !passed.compareTag("secondPlane")) return;
  scoreInt += 1;
  if (aScore) aScore->text = std::to_string(scoreInt);
}

}  // namespace game
