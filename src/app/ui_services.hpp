#pragma once
// The UI, animation, sound, input and link services of a run.

namespace engine {
class Engine;
}

namespace app {

// Headless stand-ins (and the ones that need no backend): input fed by the script, the UI service, recorded
// audio and links, and the synthesised sounds.
void installUiServices(engine::Engine& engine);

// For a run in a window, after installUiServices and the window's Screen: sound on SDL2_mixer, links through
// SDL_OpenURL, and the SDL input listener (engine::SdlInput). The window host then needs
// window.addListener(engine.service<engine::SdlInput>()) and the renderer
// renderer.addOverlay(engine.service<engine::ui::UiSystem>()).
void installDesktopUiServices(engine::Engine& engine);

}  // namespace app
