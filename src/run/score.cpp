/*
 * Adds one point per entering collider tagged "firstPlane" or "secondPlane" and rewrites the
 * label; the count grows even without a label.
 */
#include "run/score.hpp"

#include <string>

#include "platform/collider.hpp"
#include "platform/game_object.hpp"

namespace game {

void score::onTriggerEnter(engine::Collider& other) {
  const engine::GameObject& passed = other.gameObject();
  if (!passed.compareTag("firstPlane") && !passed.compareTag("secondPlane")) return;
  scoreInt += 1;
  if (aScore) aScore->text = std::to_string(scoreInt);
}

}  // namespace game
