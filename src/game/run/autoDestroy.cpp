/*
 * The countdown follows game time, so slowed time stretches it; without a main camera destroyMe
 * still goes, just with no turn first.
 */
#include "game/run/autoDestroy.hpp"

#include "engine/camera.hpp"
#include "engine/engine.hpp"

namespace game {

void autoDestroy::update() {
  timer -= static_cast<float>(time().deltaTime());
  if (timer > 0) return;
  if (const engine::Camera* camera = engine::Camera::main(engine())) {
    transform().lookAt(camera->transform().position(), engine::kUp);
  }
  engine().destroy(destroyMe.get());
}

}  // namespace game
