/*
 * Runs in the late update so that it copies where the other skin ended up after this frame's
 * updates.
 */
#include "game/presentation/sameAsTheOther.hpp"

#include "engine/engine.hpp"

namespace game {

void sameAsTheOther::lateUpdate() {
  if (!otherSkin) return;
  engine::Transform& own = transform();
  own.setPosition(otherSkin->transform().position());
  const float s = otherSkin->transform().lossyScale().x;
  own.setLocalScale({s, s, s});
}

}  // namespace game
