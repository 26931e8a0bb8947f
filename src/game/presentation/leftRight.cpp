/*
 * Takes dirX from the tilt in update and applies it in the physics step, where a fresh tilt
 * reading only decides whether to push.
 */
#include "game/presentation/leftRight.hpp"

#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace game {

namespace {
float tilt(const engine::Engine& engine) {
  const auto* input = engine.findService<engine::Input>();
  return input ? input->acceleration().x : 0.0f;
}
}  // namespace

void leftRight::update() { dirX = tilt(engine()) * speed; }

void leftRight::fixedUpdate() {
  if (tilt(engine()) > 0.01f && rb) rb->setVelocity({dirX, 0.0f, 0.0f});
}

}  // namespace game
