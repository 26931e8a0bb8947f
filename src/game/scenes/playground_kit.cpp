/*
 * Building blocks the station builders call while they lay out their world and canvas. Each helper
 * creates a child under the object it is given, sets its transform and components, and returns a
 * reference for the caller to adjust. The scene side grows from a bare visual part to a block that
 * can be hit; the canvas side pins plates to 3D objects and shrinks panels to the room left.
 * Nothing is kept here between calls: all state lives in the objects made.
 */
#include "game/scenes/playground_kit.hpp"

#include <cassert>

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/FitFieldOfView.hpp"
#include "game/kit/FitInCanvas.hpp"
#include "game/kit/WorldLabel.hpp"
#include "game/vocab/tags.hpp"

namespace scenes::playground {

// Without a Screen service this is false, and so it is for a square screen, so both take the wide
// layout.
bool portrait(const engine::Engine& engine) {
  const auto* screen = engine.findService<engine::Screen>();
  return screen && screen->height() > screen->width();
}

engine::MeshRef mesh(engine::PrimitiveType type) { return engine::primitiveMesh(type); }

engine::Camera& stationCamera(engine::GameObject& world, const std::string& name, engine::Vec3 position,
                              engine::Vec3 target, float fieldOfView, float minHorizontalFieldOfView,
                              engine::Color background) {
  engine::GameObject& object = world.engine().createObject(name, &world);
  object.setTag(tags::kMainCamera);
  // The position has to come first, since lookAt works out its direction from where the object
  // stands.
  object.transform().setPosition(position);
  object.transform().lookAt(target);
  auto& camera = object.addComponent<engine::Camera>();
  camera.backgroundColor = background;
  camera.farClipPlane = 800;
  auto& fit = object.addComponent<game::FitFieldOfView>();
  fit.fieldOfView = fieldOfView;
  fit.minHorizontalFieldOfView = minHorizontalFieldOfView;
  // Fitted once by hand here so the field of view is right as soon as the function returns;
  // buildColours projects points through this camera while it is still building.
  camera.fieldOfView = fit.fitted(camera.aspect());
  return camera;
}

engine::GameObject& part(engine::GameObject& parent, const std::string& name, engine::PrimitiveType type,
                         const engine::MaterialRef& material, engine::Vec3 position, engine::Vec3 scale,
                         engine::Vec3 eulerDegrees) {
  engine::GameObject& object = parent.engine().createObject(name, &parent);
  // All three values are local to the parent, so the parts of a moving object travel and turn with
  // it.
  object.transform().setLocalPosition(position);
  object.transform().setLocalEulerAngles(eulerDegrees);
  object.transform().setLocalScale(scale);
  object.addComponent<engine::MeshRenderer>(mesh(type), material);
  return object;
}

engine::GameObject& block(engine::GameObject& parent, const std::string& name, const engine::MaterialRef& material,
                          engine::Vec3 position, engine::Vec3 size) {
  engine::GameObject& object = part(parent, name, engine::PrimitiveType::Cube, material, position, size);
  object.addComponent<engine::BoxCollider>();
  return object;
}

engine::ui::Text& pinnedLabel(engine::GameObject& ui, const std::string& name, const std::string& text,
                              engine::GameObject& target, engine::Vec3 offset, float width) {
  auto* system = ui.engine().findService<engine::ui::UiSystem>();
  engine::ui::Image& plate =
      engine::ui::addImage(ui, engine::ui::ElementDef::at(name, {0, 0}, {width, 30}, {0, 0}),
                           engine::Color{1, 1, 1, 0.88f}, system ? system->panelSprite() : nullptr);
  // The plate is only for show, so it must not catch pointer presses meant for the scene or
  // controls behind it.
  plate.raycastTarget = false;
  auto& pin = plate.gameObject().addComponent<game::WorldLabel>();
  pin.target = target;
  pin.offset = offset;
  // The caller gets the text, not the plate; the plate is the text object's parent.
  return engine::ui::addText(plate.gameObject(), engine::ui::ElementDef::fill("Text", 4), text, 17, kInk);
}

engine::ui::ButtonLook controlLook(float fontSize) {
  engine::ui::ButtonLook look;
  look.color = engine::Color{0.2f, 0.45f, 0.9f, 0.95f};
  look.fontSize = fontSize;
  return look;
}

// Both objects need a RectTransform. Only x and y are scaled, and the returned factor lets the
// caller correct a position that depended on the full size.
float fitInStation(engine::GameObject& panel, const engine::GameObject& ui, float margin) {
  const auto* rect = panel.getComponent<engine::ui::RectTransform>();
  const auto* room = ui.getComponent<engine::ui::RectTransform>();
  assert(rect && room);
  const float scale = game::FitInCanvas::fitting(rect->size(), room->size(), margin);
  panel.transform().setLocalScale(engine::Vec3(scale, scale, 1.0f));
  return scale;
}

}  // namespace scenes::playground
