#include "game/scenes/scene_list.hpp"

#include <utility>

#include "engine/action.hpp"
#include "engine/engine.hpp"
#include "engine/scene_registry.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/kit/saved_tilt.hpp"
#include "game/menus/sceneChanger.hpp"
#include "game/scenes/first_mode.hpp"
#include "game/scenes/gallery.hpp"
#include "game/scenes/playground.hpp"
#include "game/scenes/run_scene.hpp"
#include "game/scenes/shop_scene.hpp"
#include "game/scenes/start_menu_scene.hpp"
#include "game/scenes/tutorial_scene.hpp"
#include "game/scenes/ui_gallery.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {
// A camera and nothing else: the scene that opens while the game's own scenes are being built.
void buildEmpty(engine::Engine& engine) {
  engine::GameObject& camera = engine.createObject("Main Camera");
  camera.setTag(tags::kMainCamera);
  camera.transform().setPosition({0.0f, 1.0f, -10.0f});
}

// A button in a corner that loads another scene: the two galleries lead to each other.
void addSceneButton(engine::Engine& engine, const char* name, const char* label, const char* scene, engine::Vec2 at,
                    engine::Vec2 anchor) {
  engine::GameObject& canvas = engine::ui::addCanvas(engine, std::string(name) + "Canvas", 10);
  engine::ui::ButtonLook look;
  look.fontSize = 18;
  engine::ui::Button& button =
      engine::ui::addButton(canvas, engine::ui::ElementDef::at(name, at, {150, 40}, anchor), label, look);
  auto& changer = button.gameObject().addComponent<game::sceneChanger>();
  changer.sceneToName = scene;
  button.onClick.add(engine::bindAction(changer, &game::sceneChanger::Go));
}

// The galleries are laid out sideways, whichever way the scene before them turned the screen.
void turnSideways(engine::Engine& engine) {
  if (auto* screen = engine.findService<engine::Screen>()) screen->setOrientation(engine::Orientation::LandscapeLeft);
}

void buildGalleryWithLink(engine::Engine& engine) {
  turnSideways(engine);
  buildGallery(engine);
  addSceneButton(engine, "WidgetsButton", "UI widgets", "uiGallery", {-100, 150}, {1, 0.5f});
}

// Every UI widget and an animated object, in front of a bare camera.
void buildUiGallery(engine::Engine& engine) {
  turnSideways(engine);
  buildEmpty(engine);
  addUiGallery(engine);
  addSceneButton(engine, "GalleryButton", "3D gallery", "gallery", {-100, -30}, {1, 1});
}

// Every scene steers with the player's saved tilt settings, whichever scene the game opened first.
engine::SceneBuilder withSavedTilt(engine::SceneBuilder build) {
  return [build = std::move(build)](engine::Engine& engine) {
    game::applySavedTilt(engine);
    build(engine);
  };
}
}  // namespace

void registerScenes(engine::SceneRegistry& registry) {
  auto add = [&registry](const char* name, engine::SceneBuilder build) {
    registry.add(name, withSavedTilt(std::move(build)));
  };
  // The game opens the tutorial, which goes on to the menu.
  add("tutorial", buildTutorialScene);
  add("startMenu", buildStartMenuScene);
  add("secondMode", [](engine::Engine& e) { buildRunScene(e, false, "secondMode"); });
  add("thirdMode", [](engine::Engine& e) { buildRunScene(e, true, "thirdMode"); });
  add("gallery", buildGalleryWithLink);
  add("empty", buildEmpty);
  add("uiGallery", buildUiGallery);
  add("firstMode", buildFirstMode);
  add("playground", buildPlayground);
  add("shopScene", buildShopScene);
}

}  // namespace scenes
