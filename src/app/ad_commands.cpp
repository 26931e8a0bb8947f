/*
 * Applies a script's ads command to the scripted ad service, as either a load rule or a view rule
 * for the unit it names. Both paths read the unit's present rule, change some of its fields and
 * write it back. The handler asserts that the service is there, so hasScriptedAds is the test to
 * make beforehand.
 */
#include "app/script_driver.hpp"
#include "app/script_handlers.hpp"
#include "engine/assert.hpp"
#include "engine/engine.hpp"
#include "engine/scripted_ads.hpp"

namespace app {

namespace {

engine::AdService::ViewPlan::Action viewerAction(verbs::AdViewRule::Action action) {
  using Action = engine::AdService::ViewPlan::Action;
  switch (action) {
    case verbs::AdViewRule::Action::Watch:
      return Action::Watch;
    case verbs::AdViewRule::Action::Close:
      return Action::Close;
    case verbs::AdViewRule::Action::Fail:
      return Action::Fail;
  }
  // Reached only by a value outside the three enumerators.
  return Action::Watch;
}

engine::ScriptedAds* scriptedAds(engine::Engine& engine) {
  // Null as well when the installed ad service is of another type.
  return dynamic_cast<engine::ScriptedAds*>(engine.findService<engine::AdService>());
}

}  // namespace

bool hasScriptedAds(engine::Engine& engine) { return scriptedAds(engine) != nullptr; }

CommandResult handle(const verbs::Ads& args, ScriptDriver& driver) {
  engine::ScriptedAds* ads = scriptedAds(driver.engine());
  ENGINE_ASSERT(ads,
                "a script that sets ad rules is refused before it runs "
                "where the ads are not scripted");
  if (const auto* load = std::get_if<verbs::AdLoadRule>(&args.rule)) {
    // Starting from the present rule keeps what the command leaves out: without a delay, the
    // earlier delay stays.
    engine::ScriptedAds::LoadRule rule = ads->loadRule(args.unit);
    rule.fillRate = load->fills ? 1.0 : 0.0;
    rule.message = load->failure;
    if (load->delay) rule.delay = *load->delay;
    ads->setLoadRule(args.unit, rule);
  } else {
    const auto& view = std::get<verbs::AdViewRule>(args.rule);
    engine::AdService::ViewPlan rule = ads->viewRule(args.unit);
    rule.action = viewerAction(view.action);
    rule.message = view.failure;
    ads->setViewRule(args.unit, rule);
  }
  return CommandResult::done();
}

}  // namespace app
