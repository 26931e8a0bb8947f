/*
 * Steps by z - 0.4, and since z stays 0, that is -0.4 each time.
 */
#include "game/presentation/kindapParticleTranslate.hpp"

#include "engine/engine.hpp"

namespace game {

void kindapParticleTranslate::update() {
  transform().translate({0.0f, 0.0f, z - 0.4f}, engine::Space::Self);
}

}  // namespace game
