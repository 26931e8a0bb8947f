#include "app/services.hpp"

#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "platform/engine.hpp"
#include "platform/screen.hpp"

namespace app {

void installHeadlessServices(engine::Engine& engine, const Options&) {
  engine.install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
}

void registerServiceCommands(engine::Engine&, ScriptDriver&) {}

}  // namespace app
