/*
 * Scales the turn by the frame time, so the speed is the same at any frame rate.
 */
#include "presentation/Spinner.hpp"

#include "platform/engine.hpp"

namespace game {

void Spinner::update() {
  transform().rotate(degreesPerSecond * static_cast<float>(time().deltaTime()), engine::Space::Self);
}

}  // namespace game
