/*
 * Looks up the main camera anew each frame, so a change of camera is followed; without one the
 * rotation stays.
 */
#include "game/presentation/lookAtCamera.hpp"

#include "engine/camera.hpp"
#include "engine/engine.hpp"

namespace game {

void lookAtCamera::update() {
  if (const engine::Camera* camera = engine::Camera::main(engine())) {
    transform().lookAt(camera->transform().position(), engine::kUp);
  }
}

}  // namespace game
