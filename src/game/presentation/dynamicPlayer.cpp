/*
 * Rebuilds the target pose from the body's speed and the tilt, then takes one blend step from the
 * present rotation.
 */
#include "game/presentation/dynamicPlayer.hpp"

#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace game {

void dynamicPlayer::fixedUpdate() {
  dynamicVectorUD.x = rb ? -5.0f * rb->velocity().y : 0.0f;
  const auto* input = engine().findService<engine::Input>();
  mobileAce.x = input ? input->acceleration().x : 0.0f;
  toSide.y = mobileAce.x * 60.0f;
  // A vertical speed of 4 gives a pitch of -20; a speed of 12 gives -60, held at -50.
  if (dynamicVectorUD.x >= 50.0f) {
    dynamicVectorUD.x = 50.0f;
  } else if (dynamicVectorUD.x <= -50.0f) {
    dynamicVectorUD.x = -50.0f;
  }
  const engine::Quat target = engine::fromEulerDegrees({dynamicVectorUD.x, toSide.y, 0.0f});
  engine::Transform& own = transform();
  own.setRotation(engine::blend(own.rotation(), target, dynamicSpeed));
}

}  // namespace game
