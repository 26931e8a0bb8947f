#pragma once
// "playground": the alternate controllers, the turbo camera with its trails, the colour tweens, the pointer
// highlight and the gun aim, one station at a time behind a row of tabs, each with a card that says what to try.
// A menu button goes back to "startMenu"; the reset button builds the station shown again.

namespace engine {
class Engine;
}

namespace scenes {

void buildPlayground(engine::Engine& engine);

}  // namespace scenes
