#pragma once
// The player's size of text and buttons (the accessibility settings), as the
// canvases of the game take it.

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The saved size as a canvas zoom: 1, 1.25 or 1.5.
float savedUiZoom(engine::Engine &engine);
// A canvas (engine::ui::addCanvas) drawn at the saved size.
engine::GameObject &addSizedCanvas(engine::Engine &engine, const std::string &name = "Canvas", int sortingOrder = 0);

}  // namespace scenes
