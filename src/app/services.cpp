#include "app/services.hpp"

#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "app/ui_services.hpp"
#include "backends/bullet/bullet_physics_world.hpp"
#include "platform/engine.hpp"
#include "platform/screen.hpp"

namespace app {

void installHeadlessServices(engine::Engine& engine, const Options&) {
  // Real physics in every run: headless runs play the same game as windowed ones.
  engine.setPhysics(std::make_unique<engine::BulletPhysicsWorld>());
  engine.install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
  installUiServices(engine);
}

void registerServiceCommands(engine::Engine& engine, ScriptDriver& driver) { registerUiCommands(engine, driver); }

}  // namespace app
