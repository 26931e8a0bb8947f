/*
 * Adds tilt and pointer into one steering amount and sets the body's sideways speed from it each
 * physics step.
 */
#include "game/kit/RunnerSteering.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"

namespace game {

float RunnerSteering::steer() const {
  const auto* input = engine().findService<engine::Input>();
  if (!input) return 0.0f;
  float amount = input->acceleration().x;
  const auto* screen = engine().findService<engine::Screen>();
  auto* ui = engine().findService<engine::ui::UiSystem>();
  if (input->pointerHeld() && screen && screen->width() > 0) {
    const engine::Vec2 at = input->pointerPosition();
    // At 70% of the width this adds 0.2 * 2.5 = 0.5; full steer is reached at 10% and 90%, before
    // the screen's edges.
    if (!ui || !ui->hitTest(at)) amount += (at.x / static_cast<float>(screen->width()) - 0.5f) * 2.5f;
  }
  return std::clamp(amount, -1.0f, 1.0f);
}

void RunnerSteering::fixedUpdate() {
  if (!body) return;
  const engine::Vec3 v = body->velocity();
  // Only x is replaced, so falling and forward speed carry on; with no steer the sideways speed is
  // zero at once.
  body->setVelocity({steer() * sideSpeed, v.y, v.z});
}

}  // namespace game
