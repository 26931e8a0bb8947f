/*
 * Copies the position through a kept reference, so a player that appears later is found only at
 * the next enable.
 */
#include "game/presentation/folowExact.hpp"

#include "engine/engine.hpp"

namespace game {

void folowExact::onEnable() { player = engine().findFirstWithTag("Player"); }

void folowExact::start() { player = engine().findFirstWithTag("Player"); }

void folowExact::update() {
  if (player) transform().setPosition(player->transform().position());
}

}  // namespace game
