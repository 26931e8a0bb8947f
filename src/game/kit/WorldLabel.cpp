/*
 * Projects the target to screen coordinates, then converts those into a world position for the
 * rect.
 */
#include "game/kit/WorldLabel.hpp"

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void WorldLabel::lateUpdate() {
  auto* rect = getComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const engine::Camera* camera = engine::Camera::main(engine());
  // This far-off point stands when there is no camera or target, or when the depth is not
  // positive.
  engine::Vec2 screen{-10000.0f, -10000.0f};
  if (camera && target) {
    const engine::Vec3 seen = camera->worldToScreenPoint(target->transform().position() + offset);
    if (seen.z > 0) screen = {seen.x, seen.y};
  }
  const engine::Vec2 world = rect->screenToWorld(screen);
  transform().setPosition({world.x, world.y, transform().position().z});
}

}  // namespace game
