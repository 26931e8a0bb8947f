#pragma once
// The game's settings that are not scene wiring: the ad network's application id, the ad unit of every
// placement, and the maker's three social pages. Values live in game_settings.cpp, the one place to change them.

#include <string_view>
#include <vector>

namespace assets {

// The application id that initialises the ad service (our own format: "featherline-app~NNNN").
extern const std::string_view kAdApplicationId;

// Interstitial units of the app's own placements.
extern const std::string_view kStartupInterstitialUnit;   // the start-up interstitial
extern const std::string_view kPhonesInterstitialUnit;    // the phones panel, before a run
extern const std::string_view kTutorialInterstitialUnit;  // the end of the tutorial

// The ad network's published test units, which two banners use as they stand.
extern const std::string_view kTestInterstitialUnit;  // the mode panel's banner
extern const std::string_view kTestRewardedUnit;      // the test banner

// Rewarded units.
extern const std::string_view kShopRewardedUnit;       // coins or money in the shop
extern const std::string_view kStartMenuRewardedUnit;  // coins or money in the start menu
extern const std::string_view kDoubleRewardUnit;       // double a lost run's reward
extern const std::string_view kContinueRewardedUnit;   // continue a lost run

// Every ad unit above, in that order.
const std::vector<std::string_view>& allAdUnits();

// The maker's pages, opened from the settings panel.
extern const std::string_view kPhotosPageUrl;     // the photo-sharing service
extern const std::string_view kCommunityPageUrl;  // the social network
extern const std::string_view kSupportPageUrl;    // the membership funding service

}  // namespace assets
