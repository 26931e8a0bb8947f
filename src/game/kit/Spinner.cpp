/*
 * Scales the rate by the frame's time, so the speed does not depend on the frame rate.
 */
#include "game/kit/Spinner.hpp"

#include "engine/engine.hpp"

namespace game {

void Spinner::update() {
  transform().rotate(degreesPerSecond * static_cast<float>(time().deltaTime()), engine::Space::Self);
}

}  // namespace game
