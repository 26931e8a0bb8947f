// The --ads plan's parser on any text: no crash, and an accepted plan holds only rules the emulator can follow.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backends/adsim/ad_plan.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto plan = engine::parseAdPlan(text, error);
  if (!plan) {
    if (error.empty()) std::abort();
    return 0;
  }
  bool pastAny = false;
  for (const engine::AdUnitPlan& entry : *plan) {
    if (entry.unit.empty() || (!entry.load && !entry.view)) std::abort();
    // The "*" entries come first: they replace the units' own rules when applied.
    if (entry.unit == "*" && pastAny) std::abort();
    if (entry.unit != "*") pastAny = true;
    if (entry.load) {
      const auto& load = *entry.load;
      if (!(load.fillRate >= 0 && load.fillRate <= 1) || !std::isfinite(load.delay) || load.delay < 0) std::abort();
    }
    if (entry.view && (!std::isfinite(entry.view->seconds) || entry.view->seconds <= 0)) std::abort();
  }
  engine::ScriptedAds ads;
  engine::applyAdPlan(*plan, ads);
  return 0;
}
