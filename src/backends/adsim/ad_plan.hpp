#pragma once
// The ad emulator's plan, as the command line gives it (--ads PLAN): what the loads of each ad unit bring and
// what the viewer does with its shown ads. Pure parsing; depends on nothing but the ad service's rule types.
//
//   PLAN  = UNIT ":" KEY "=" VALUE { "," KEY "=" VALUE } { ";" ... }      UNIT: an ad unit, or * for every unit
//   fill=F      share of loads that fill, 0 to 1 (default 1)
//   delay=S     seconds from a request to its outcome (default 0.5)
//   fail=MSG    the message of a load that does not fill; alone it makes every load fail
//   view=V      watch (to the end), close (early, no reward) or fail (the show fails) (default watch)
//   watch=S     seconds a shown ad plays (default 2)
//   showfail=MSG  the message of a failed show; alone it makes every show fail
// Messages run to the next "," or ";". A unit's own settings win over those of *, whatever their order.
// Example: "*:fill=0.7,delay=0.5;featherline/rewarded/continue:fail=No fill"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scripted_ads.hpp"

namespace engine {

struct AdUnitPlan {
  std::string unit;  // an ad unit, or "*"
  std::optional<ScriptedAds::LoadRule> load;  // set when the plan says something about loads
  std::optional<AdService::ViewPlan> view;    // ... and about shows
};

// The plan's entries, those for "*" first; nothing, with `error` set to one line ("\"*:fill=2\" fill takes a
// share from 0 to 1, e.g. fill=0.7"), for a malformed plan.
std::optional<std::vector<AdUnitPlan>> parseAdPlan(std::string_view text, std::string& error);

// Sets every entry on `ads`.
void applyAdPlan(const std::vector<AdUnitPlan>& plan, ScriptedAds& ads);

}  // namespace engine
