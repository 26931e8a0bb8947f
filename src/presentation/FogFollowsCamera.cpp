/*
 * Copies the background colour of the camera on this same object into the fog every late update,
 * so distant things fade into the backdrop.
 */
#include "presentation/FogFollowsCamera.hpp"

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/render.hpp"

namespace game {

void FogFollowsCamera::lateUpdate() {
  const auto* camera = getComponent<engine::Camera>();
  auto* renderer = engine().findService<engine::Renderer>();
  if (camera && renderer) renderer->settings().fogColor = camera->backgroundColor;
}

}  // namespace game
