#include "app/services.hpp"

#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "platform/engine.hpp"
#include "platform/render.hpp"
#include "platform/screen.hpp"

namespace app {

void installHeadlessServices(engine::Engine& engine, const Options&) {
  engine.install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
  engine.install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>());
}

void registerServiceCommands(engine::Engine&, ScriptDriver&) {}

}  // namespace app
