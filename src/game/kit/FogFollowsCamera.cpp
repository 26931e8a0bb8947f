/*
 * Copies the camera's background colour into the renderer's settings each frame; without either,
 * the fog stays as it was.
 */
#include "game/kit/FogFollowsCamera.hpp"

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"

namespace game {

void FogFollowsCamera::lateUpdate() {
  const auto* camera = getComponent<engine::Camera>();
  auto* renderer = engine().findService<engine::Renderer>();
  if (camera && renderer) renderer->settings().fogColor = camera->backgroundColor;
}

}  // namespace game
