#include "game/scenes/ui_size.hpp"

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/kit/AccessibilitySettings.hpp"
#include "game/progress/saved_progress.hpp"

namespace scenes {

float savedUiZoom(engine::Engine &engine) {
  return game::AccessibilitySettings::zoomOf(progress::SavedProgress(engine.prefs()).textSize());
}

engine::GameObject &addSizedCanvas(engine::Engine &engine, const std::string &name, int sortingOrder) {
  engine::GameObject &canvas = engine::ui::addCanvas(engine, name, sortingOrder);
  auto *fitted = canvas.getComponent<engine::ui::Canvas>();
  fitted->zoom = savedUiZoom(engine);
  fitted->refresh();  // what is built on it next sees its size at that zoom
  return canvas;
}

}  // namespace scenes
