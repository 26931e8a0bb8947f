/*
 * Gives values to the constants that the header declares extern and gathers the ad units in one
 * list.
 */
#include "game/assets/game_settings.hpp"

namespace assets {

// A const object at namespace scope is local to its source file by default; the extern
// declarations in the included header are what let other code link to these.
const std::string_view kAdApplicationId = "featherline-app~0001";

const std::string_view kStartupInterstitialUnit = "featherline/interstitial/startup";
const std::string_view kPhonesInterstitialUnit = "featherline/interstitial/phones";
const std::string_view kTutorialInterstitialUnit = "featherline/interstitial/tutorial";

const std::string_view kTestInterstitialUnit = "featherline-test/interstitial";
const std::string_view kTestRewardedUnit = "featherline-test/rewarded";

const std::string_view kShopRewardedUnit = "featherline/rewarded/shop";
const std::string_view kStartMenuRewardedUnit = "featherline/rewarded/startMenu";
const std::string_view kDoubleRewardUnit = "featherline/rewarded/double";
const std::string_view kContinueRewardedUnit = "featherline/rewarded/continue";

// Built on the first call and kept from then on, so the reference stays valid. Nothing ties the
// list to the constants: a new unit has to be added here by hand.
const std::vector<std::string_view>& allAdUnits() {
  static const std::vector<std::string_view> units = {
      kStartupInterstitialUnit, kPhonesInterstitialUnit, kTutorialInterstitialUnit, kTestInterstitialUnit,
      kTestRewardedUnit,        kShopRewardedUnit,       kStartMenuRewardedUnit,    kDoubleRewardUnit,
      kContinueRewardedUnit};
  return units;
}

const std::string_view kPhotosPageUrl = "https://featherline.example/social/photos";
const std::string_view kCommunityPageUrl = "https://featherline.example/social/community";
const std::string_view kSupportPageUrl = "https://featherline.example/social/supporters";

}  // namespace assets
