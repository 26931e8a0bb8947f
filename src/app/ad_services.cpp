/*
 * Builds the ad simulator from a plan text and installs it as the engine's ad service, then on
 * request adds it to the renderer as an overlay.
 */
#include "app/ad_services.hpp"

#include <memory>

#include "backends/adsim/ad_plan.hpp"
#include "backends/adsim/ad_simulator.hpp"
#include "engine/assert.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"

namespace app {

void installAdServices(engine::Engine& engine, const std::string& plan) {
  std::string error;
  const auto parsed = engine::parseAdPlan(plan, error);
  ENGINE_ASSERT(parsed, "the command line checks the ad plan before the services are installed");
  // Registered as AdService, the type addAdOverlay looks it up by.
  engine.install<engine::AdService>(
      std::make_unique<engine::AdSimulator>(&engine.log(), engine.random().seed(), *parsed));
}

void addAdOverlay(engine::Engine& engine, engine::Renderer& renderer) {
  // Any other service casts to null and adds nothing.
  if (auto* simulator = dynamic_cast<engine::AdSimulator*>(engine.findService<engine::AdService>())) {
    renderer.addOverlay(*simulator);
  }
}

}  // namespace app
