#pragma once
// The ad service that tests and automation scripts steer: per ad unit (or "*" for every unit), the outcome of
// the loads that follow (filled, or failed with a message, after a delay in real seconds) and what the viewer
// does with each ad shown (watches it to its end, closes it early, or it fails to show with a message).
// Unless told otherwise every load fills after 0.5 s and the viewer watches each ad for 2 s.
//
// A unit's own rule wins over the "*" rule; setting "*" drops the units' own rules of that kind, so a script
// reads from top to bottom. A fill rate between 0 and 1 draws from a generator of the service's own, seeded
// at construction, so a run is repeatable from its seed and the game's randomness is left alone.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads.hpp"
#include "engine/random.hpp"

namespace engine {

class ScriptedAds : public AdService {
 public:
  static constexpr std::string_view kAnyUnit = "*";

  struct LoadRule {
    double fillRate = 1.0;  // share of loads that fill: 1 every one, 0 none
    std::string message;    // the message of a load that does not fill ("No fill" when empty)
    double delay = kDefaultLoadDelay;
  };

  explicit ScriptedAds(Log* log = nullptr, uint64_t seed = 1);

  void setLoadRule(std::string_view unit, LoadRule rule);
  void setViewRule(std::string_view unit, ViewPlan rule);
  // The rules that a load or a show of `unit` would follow now.
  LoadRule loadRule(std::string_view unit) const;
  ViewPlan viewRule(std::string_view unit) const;

 protected:
  LoadOutcome planLoad(const AdObject& ad) override;
  ViewPlan planView(const AdObject& ad) override;

 private:
  std::map<std::string, LoadRule, std::less<>> m_loadRules;
  std::map<std::string, ViewPlan, std::less<>> m_viewRules;
  LoadRule m_anyLoad;
  ViewPlan m_anyView;
  Random m_fills;
};

}  // namespace engine
