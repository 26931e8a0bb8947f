/*
 * Puts the ad emulator into the engine as its ad service, then finds it again through that service
 * for two optional jobs: drawing over the picture and taking script commands that change its load
 * and view rules. Both lookups use dynamic_cast, so with no ad service, or one of another kind,
 * they do nothing. The install therefore has to come first.
 */
#include "app/ad_services.hpp"

#include <memory>

#include "app/script_driver.hpp"
#include "backends/adsim/ad_plan.hpp"
#include "backends/adsim/ad_simulator.hpp"
#include "engine/assert.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "engine/scripted_ads.hpp"

namespace app {

void installAdServices(engine::Engine& engine, const std::string& plan) {
  std::string error;
  const auto parsed = engine::parseAdPlan(plan, error);
  ENGINE_ASSERT(parsed, "the command line checks the ad plan before the services are installed");
  engine.install<engine::AdService>(
      std::make_unique<engine::AdSimulator>(&engine.log(), engine.random().seed(), *parsed));
}

void addAdOverlay(engine::Engine& engine, engine::Renderer& renderer) {
  if (auto* simulator = dynamic_cast<engine::AdSimulator*>(engine.findService<engine::AdService>())) {
    renderer.addOverlay(*simulator);
  }
}

void registerAdCommands(engine::Engine& engine, ScriptDriver& driver) {
  // The handlers below keep this raw pointer, so the service must live as long as the driver can
  // run them.
  auto* ads = dynamic_cast<engine::ScriptedAds*>(engine.findService<engine::AdService>());
  if (!ads) return;  // a script that uses "ads" is then refused before it runs
  driver.addHandler("ads load", [ads](const ScriptCommand& c, ScriptDriver&) {
    // Starts from the rule in force, so whatever the command leaves out is kept.
    engine::ScriptedAds::LoadRule rule = ads->loadRule(c.words[0]);
    rule.fillRate = c.flag ? 1.0 : 0.0;
    rule.message = c.flag ? std::string() : c.words[1];
    if (c.numbers[0] >= 0) rule.delay = c.numbers[0];  // no "after": the unit's delay stays
    ads->setLoadRule(c.words[0], rule);
    return CommandResult::done();
  });
  driver.addHandler("ads view", [ads](const ScriptCommand& c, ScriptDriver&) {
    engine::AdService::ViewPlan rule = ads->viewRule(c.words[0]);
    using Action = engine::AdService::ViewPlan::Action;
    // Any choice but watch and close becomes Fail, the one action that reads a message from
    // words[1].
    rule.action = c.choice == "watch" ? Action::Watch : c.choice == "close" ? Action::Close : Action::Fail;
    rule.message = rule.action == Action::Fail ? c.words[1] : std::string();
    ads->setViewRule(c.words[0], rule);
    return CommandResult::done();
  });
}

}  // namespace app
