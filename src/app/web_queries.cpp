/*
 * Finds the one object a query names and classifies it by the first case that applies: not found,
 * inactive, UI element, or world point projected through the main camera.
 */
#include "app/web_queries.hpp"

#include <string>

#include "app/object_lookup.hpp"
#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace app {

ObjectOnScreen locateObject(const engine::Engine& engine, std::string_view query) {
  ObjectOnScreen seen;
  std::string error;
  engine::GameObject* object = findOneObject(engine, query, error);
  // The lookup's error text is dropped; the caller sees only Missing with a zero box.
  if (!object) return seen;
  if (!object->activeInHierarchy()) {
    seen.kind = ObjectOnScreen::Kind::Inactive;
    return seen;
  }
  if (const engine::ui::RectTransform* rect = engine::ui::rectOf(*object)) {
    seen.kind = ObjectOnScreen::Kind::Ui;
    seen.box = rect->screenBox().rect();
    return seen;
  }
  const engine::Camera* camera = engine::Camera::main(engine);
  // Without a main camera, an active world object also reports Missing.
  if (!camera) return seen;
  const engine::Vec3 point = camera->worldToScreenPoint(object->transform().position());
  seen.kind = ObjectOnScreen::Kind::World;
  seen.box = {point.x, point.y, 0.0f, 0.0f};
  return seen;
}

}  // namespace app
