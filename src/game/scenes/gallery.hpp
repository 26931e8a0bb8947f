#pragma once
// The gallery: every primitive mesh, a glowing material, a textured quad, fog, particles, text and sprites,
// laid out so that one picture shows each clearly. The game opens it until its own scenes exist; the
// windowed tests look at its screenshot.

namespace engine {
class Engine;
}

namespace scenes {

void buildGallery(engine::Engine& engine);

}  // namespace scenes
