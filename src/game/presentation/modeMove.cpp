/*
 * Finds the rigidbody on its own object at start, then drives it by the number of touches each
 * frame.
 */
#include "game/presentation/modeMove.hpp"

#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace game {

void modeMove::start() { rb = getComponent<engine::Rigidbody>(); }

void modeMove::update() {
  const auto* input = engine().findService<engine::Input>();
  if (!input || !rb) return;
  const float frameTime = static_cast<float>(time().deltaTime());
  const int touches = input->touchCount();
  // Both pushes scale with frame time: a frame of 0.02 s gives a force of 60 or an impulse of -1.
  if (touches == 1) rb->addForce({0.0f, 3000.0f * frameTime, 0.0f});
  if (touches == 0) rb->addImpulse({0.0f, -50.0f * frameTime, 0.0f});
}

}  // namespace game
