/*
 * The button handlers only set flags, which update() turns into pushes; right and left held
 * together add opposite impulses that cancel.
 */
#include "game/run/flyManage.hpp"

#include "engine/engine.hpp"

namespace game {

void flyManage::update() {
  const float dt = static_cast<float>(time().deltaTime());
  if (fly && rb) rb->addForce({0.0f, dt * 1000.0f, 0.0f});
  if (right && player) player->addImpulse({1.0f, 0.0f, 0.0f});
  if (left && player) player->addImpulse({-1.0f, 0.0f, 0.0f});
}

}  // namespace game
