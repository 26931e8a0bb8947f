#pragma once
// The scene "tutorial": four cards of how to play, one after another over 15 s, a bar that fills with the
// countdown and a Skip button (SkipButton); the tutorial gate decides when it ends.

namespace engine {
class Engine;
}

namespace scenes {

void buildTutorialScene(engine::Engine& engine);

}  // namespace scenes
