/*
 * Plans the outcome of ad loads and views from rules set beforehand. Load and view rules live in
 * separate maps, each paired with a fallback rule, and the two templates below give both kinds the
 * same storing and lookup. The plan methods look rules up at the moment they are called, so a
 * changed rule applies to the next plan.
 */
#include "engine/scripted_ads.hpp"

namespace engine {

namespace {
// Fill draws must not follow the game's own generator, which the same seed also starts.
constexpr uint64_t kFillStream = 0x9e3779b97f4a7c15ull;

template <class Rule>
void setRule(std::map<std::string, Rule, std::less<>>& rules, Rule& any, std::string_view unit, Rule rule) {
  if (unit == ScriptedAds::kAnyUnit) {
    rules.clear();
    any = std::move(rule);
    return;
  }
  rules.insert_or_assign(std::string(unit), std::move(rule));
}

// The result refers to a map entry or to the fallback, so it is valid only until the rules change.
template <class Rule>
const Rule& ruleOf(const std::map<std::string, Rule, std::less<>>& rules, const Rule& any, std::string_view unit) {
  const auto found = rules.find(unit);
  return found != rules.end() ? found->second : any;
}
}  // namespace

ScriptedAds::ScriptedAds(Log* log, uint64_t seed) : m_fills(seed ^ kFillStream) { setLog(log); }

void ScriptedAds::setLoadRule(std::string_view unit, LoadRule rule) { setRule(m_loadRules, m_anyLoad, unit, rule); }

void ScriptedAds::setViewRule(std::string_view unit, ViewPlan rule) { setRule(m_viewRules, m_anyView, unit, rule); }

ScriptedAds::LoadRule ScriptedAds::loadRule(std::string_view unit) const {
  return ruleOf(m_loadRules, m_anyLoad, unit);
}

AdService::ViewPlan ScriptedAds::viewRule(std::string_view unit) const { return ruleOf(m_viewRules, m_anyView, unit); }

AdService::LoadOutcome ScriptedAds::planLoad(const AdObject& ad) {
  const LoadRule& rule = ruleOf(m_loadRules, m_anyLoad, ad.adUnitId());
  bool filled = rule.fillRate >= 1.0;
  // Only a rate strictly between 0 and 1 uses up a draw, so units with rate 0 or 1 do not shift
  // the random sequence of the others.
  if (rule.fillRate > 0.0 && rule.fillRate < 1.0) filled = m_fills.value() < rule.fillRate;
  return {filled, filled ? std::string() : (rule.message.empty() ? "No fill" : rule.message), rule.delay};
}

AdService::ViewPlan ScriptedAds::planView(const AdObject& ad) { return ruleOf(m_viewRules, m_anyView, ad.adUnitId()); }

}  // namespace engine
