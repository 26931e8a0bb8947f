/*
 * The tighter axis sets one scale for both, worked out again in each late update so it follows the
 * canvas size.
 */
#include "game/kit/FitInCanvas.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

float FitInCanvas::fitting(engine::Vec2 box, engine::Vec2 room, float margin) {
  float scale = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    // A 300 by 100 box with margin 12 needs 324 across; in a room of 243 by 400 the scale is 243 /
    // 324 = 0.75.
    const float need = box[axis] + 2 * margin;
    if (need > 0 && room[axis] > 0) scale = std::min(scale, room[axis] / need);
  }
  return scale;
}

void FitInCanvas::fit() {
  auto *rect = gameObject().getComponent<engine::ui::RectTransform>();
  engine::ui::Canvas *canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return;
  const engine::Vec2 box = size.x > 0 && size.y > 0 ? size : rect->size();
  const float scale = fitting(box, canvas->size(), margin);
  transform().setLocalScale(engine::Vec3(scale, scale, 1.0f));
}

}  // namespace game
