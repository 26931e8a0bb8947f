/*
 * Copies the found object's world position each frame, and stays where it is when the lookup found
 * none.
 */
#include "game/presentation/folowExact.hpp"

#include "engine/engine.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void folowExact::onEnable() { player = engine().findFirstWithTag(tags::kPlayer); }

void folowExact::start() { player = engine().findFirstWithTag(tags::kPlayer); }

void folowExact::update() {
  if (player) transform().setPosition(player->transform().position());
}

}  // namespace game
