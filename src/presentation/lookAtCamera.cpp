/*
 * Turns the object towards the main camera on every update; with no main camera it keeps its
 * rotation.
 */
#include "presentation/lookAtCamera.hpp"

#include "platform/camera.hpp"
#include "platform/engine.hpp"

namespace game {

void lookAtCamera::update() {
  if (const engine::Camera* camera = engine::Camera::main(engine())) {
    transform().lookAt(camera->transform().position(), engine::kUp);
  }
}

}  // namespace game
