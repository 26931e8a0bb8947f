/*
 * Restores the last selection first and then picks afresh, so an object that stays under the
 * pointer gets the default and then the highlight material within one update.
 */
#include "game/presentation/SelectionManager.hpp"

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/mesh_renderer.hpp"

namespace game {

namespace {
void give(engine::GameObject& object, const engine::MaterialRef& material) {
  if (auto* renderer = object.getComponent<engine::MeshRenderer>()) renderer->setSharedMaterial(material);
}
}  // namespace

void SelectionManager::update() {
  // This comes before the early returns; otherwise a missing camera or a ray that hits nothing
  // would leave the old object highlighted.
  if (engine::GameObject* previous = _selection.get()) give(*previous, defaultMaterial);
  _selection.reset();

  const engine::Camera* camera = engine::Camera::main(engine());
  const auto* input = engine().findService<engine::Input>();
  if (!camera || !input) return;
  const engine::Ray ray = camera->screenPointToRay(input->pointerPosition());
  const auto hit = engine().physics().raycast(ray.origin, ray.direction);
  if (!hit || !hit->gameObject) return;
  engine::GameObject& object = *hit->gameObject;
  if (!object.compareTag(selectableTag)) return;
  give(object, highlightMaterial);
  _selection = object;
}

}  // namespace game
