/*
 * Maps the touch count to a force along z, and logs the count even when no body is set.
 */
#include "game/presentation/test.hpp"

#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace game {

void test::update() {
  const auto* input = engine().findService<engine::Input>();
  if (!input) return;
  const float frameTime = static_cast<float>(time().deltaTime());
  const int touches = input->touchCount();
  if (touches == 1) {
    debugLog("1 Touch is work");
    // Scaled by frame time: a frame of 0.02 s gives a force of 20.
    if (rb) rb->addForce({0.0f, 0.0f, 1000.0f * frameTime});
  } else if (touches == 2) {
    debugLog("2 touches is work");
    if (rb) rb->addForce({0.0f, 0.0f, -1000.0f * frameTime});
  }
}

}  // namespace game
