#include "app/services.hpp"

#include "app/ad_services.hpp"
#include "app/options.hpp"
#include "app/ui_services.hpp"
#include "game/assets/cosmetic_icons.hpp"
#include "game/assets/sprite_library.hpp"
#include "backends/bullet/bullet_physics_world.hpp"
#include "backends/gl/gl_renderer.hpp"
#include "backends/sdl/sdl_input.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {

namespace {

std::unique_ptr<engine::Screen> wrapped(std::unique_ptr<engine::Screen> screen, const ScreenWrap& wrap) {
  return wrap ? wrap(std::move(screen)) : std::move(screen);
}

}  // namespace

void installHeadlessServices(engine::Engine& engine, const Options& options, const ScreenWrap& wrap) {
  // Real physics in every run: headless runs play the same game as windowed ones.
  engine.setPhysics(std::make_unique<engine::BulletPhysicsWorld>());
  engine.install<engine::Screen>(wrapped(std::make_unique<engine::HeadlessScreen>(), wrap));
  engine.install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>());
  engine.install(std::make_unique<assets::SpriteLibrary>());
  engine.install(std::make_unique<assets::CosmeticIcons>());
  installUiServices(engine);
  installAdServices(engine, options.ads);
}

bool installWindowServices(engine::Engine& engine, const Options& options, engine::SdlWindow& window,
                           std::string& error, const ScreenWrap& wrap) {
  installHeadlessServices(engine, options);
  engine.install<engine::Screen>(wrapped(std::make_unique<engine::SdlScreen>(window), wrap));
  // A surface without (enough) depth still shows the same picture, through a target of the renderer's own.
  const engine::GlSurface& surface = window.surface();
  const auto target = surface.hasDepth() ? engine::FrameTarget::Window : engine::FrameTarget::Offscreen;
  engine.debugLog("Window: " + surface.describe() +
                  (surface.hasDepth() ? "; drawing straight into the window"
                                      : "; drawing into an offscreen target with depth, copied to the window"));
  auto renderer = engine::GlRenderer::create(
      [&window] {
        return engine::FrameSize{window.width(), window.height(), window.pixelWidth(), window.pixelHeight()};
      },
      target, error);
  if (!renderer) return false;
  engine::Renderer& installed = engine.install<engine::Renderer>(std::move(renderer));
  window.setRenderer(&installed);
  installDesktopUiServices(engine);
  // The canvas draws over the 3D scene, and the window's events reach the input service before each frame.
  installed.addOverlay(engine.service<engine::ui::UiSystem>());
  addAdOverlay(engine, installed);
  if (options.replay.empty()) window.addListener(engine.service<engine::SdlInput>());
  return true;
}

}  // namespace app
