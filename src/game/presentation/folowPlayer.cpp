/*
 * Blends from its present position each frame, so the step shrinks as the gap closes.
 */
#include "game/presentation/folowPlayer.hpp"

#include "engine/engine.hpp"

namespace game {

void folowPlayer::update() {
  if (!player) return;
  engine::Transform& own = transform();
  own.setPosition(engine::blend(own.position(), player->transform().position() + offset, smoothSpeed));
}

}  // namespace game
