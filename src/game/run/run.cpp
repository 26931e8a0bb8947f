/*
 * Movement runs in the physics step, counting in the trigger callback and display in update, so
 * currentScore is the only link between them and the label needs no refresh at the moment of a
 * hit.
 */
#include "game/run/run.hpp"

#include <string>

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void run::start() {
  currentScore = 0;
  if (scoreText) scoreText->text = std::to_string(currentScore);
}

void run::fixedUpdate() {
  transform().translate({0.0f, 0.0f, speed * static_cast<float>(time().deltaTime())}, engine::Space::Self);
}

void run::update() {
  if (scoreText) scoreText->text = std::to_string(currentScore);
}

void run::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kSetARoad)) currentScore += 1;
}

}  // namespace game
