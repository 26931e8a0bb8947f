#include "app/services.hpp"

#include "app/options.hpp"
#include "app/screenshot.hpp"
#include "app/script_driver.hpp"
#include "assets/sprite_library.hpp"
#include "backends/gl/gl_renderer.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "platform/engine.hpp"
#include "platform/render.hpp"
#include "platform/screen.hpp"

namespace app {

void installHeadlessServices(engine::Engine& engine, const Options&) {
  engine.install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
  engine.install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>());
  engine.install(std::make_unique<assets::SpriteLibrary>());
}

bool installWindowServices(engine::Engine& engine, const Options& options, engine::SdlWindow& window,
                           std::string& error) {
  installHeadlessServices(engine, options);
  engine.install<engine::Screen>(std::make_unique<engine::SdlScreen>(window));
  auto renderer = engine::GlRenderer::create(
      [&window] {
        return engine::FrameSize{window.width(), window.height(), window.pixelWidth(), window.pixelHeight()};
      },
      error);
  if (!renderer) return false;
  window.setRenderer(&engine.install<engine::Renderer>(std::move(renderer)));
  return true;
}

void registerServiceCommands(engine::Engine& engine, ScriptDriver& driver) {
  if (auto* renderer = engine.findService<engine::Renderer>(); renderer && renderer->draws()) {
    driver.addHandler("screenshot", [renderer](const ScriptCommand& command, ScriptDriver&) {
      std::string error;
      if (!saveScreenshot(*renderer, command.words[0], error)) return CommandResult::broken(error);
      return CommandResult::done();
    });
  }
}

}  // namespace app
