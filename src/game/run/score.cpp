/*
 * Counts planes of either colour alike and rewrites the label only when the count changes, so it
 * keeps its initial text until then.
 */
#include "game/run/score.hpp"

#include <string>

#include "engine/collider.hpp"
#include "engine/game_object.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void score::onTriggerEnter(engine::Collider& other) {
  const engine::GameObject& passed = other.gameObject();
  if (!passed.compareTag(tags::kFirstPlane) && !passed.compareTag(tags::kSecondPlane)) return;
  scoreInt += 1;
  if (aScore) aScore->text = std::to_string(scoreInt);
}

}  // namespace game
