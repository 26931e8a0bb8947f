// The settings: links the URL service will open, and ad units that are all different (a copied unit would
// merge two placements in the ad network's reports).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/url.hpp"

namespace {

TEST(GameSettings, LinksOpenAndAdIdsAreDistinct) {
  for (std::string_view link : {assets::kPhotosPageUrl, assets::kCommunityPageUrl, assets::kSupportPageUrl}) {
    std::string reason;
    EXPECT_TRUE(engine::isOpenableUrl(link, reason)) << link << ": " << reason;
  }
  std::set<std::string_view> units;
  for (std::string_view unit : assets::allAdUnits()) {
    EXPECT_FALSE(unit.empty());
    EXPECT_TRUE(units.insert(unit).second) << "unit used twice: " << unit;
  }
  EXPECT_EQ(units.size(), 9u);
  EXPECT_EQ(units.count(assets::kAdApplicationId), 0u);
  EXPECT_EQ(assets::kAdApplicationId.rfind("featherline-app~", 0), 0u);
}

}  // namespace
