#include "scenes/scene_list.hpp"

#include "platform/engine.hpp"
#include "scenes/gallery.hpp"
#include "scenes/run_scene.hpp"
#include "scenes/ui_gallery.hpp"

namespace scenes {

namespace {
// A camera and nothing else: the scene that opens while the game's own scenes are being built.
void buildEmpty(engine::Engine& engine) {
  engine::GameObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0.0f, 1.0f, -10.0f});
}

// Every UI widget and an animated object, in front of a bare camera.
void buildUiGallery(engine::Engine& engine) {
  buildEmpty(engine);
  addUiGallery(engine);
}
}  // namespace

void registerScenes(engine::SceneRegistry& registry) {
  // The run opens first until the menus exist: landscape, then portrait.
  registry.add("secondMode", [](engine::Engine& e) { buildRunScene(e, false, "secondMode"); });
  registry.add("thirdMode", [](engine::Engine& e) { buildRunScene(e, true, "thirdMode"); });
  registry.add("gallery", buildGallery);
  registry.add("empty", buildEmpty);
  registry.add("uiGallery", buildUiGallery);
}

}  // namespace scenes
