#pragma once
// The UI gallery: every widget of the UI kit and an animated object on one canvas, each doing something
// visible when pressed, plus sounds, a link and a readout of the input. Added to whatever scene is being
// built; the "uiGallery" scene is a camera and this.

namespace engine {
class Engine;
}

namespace scenes {

void addUiGallery(engine::Engine& engine);

}  // namespace scenes
