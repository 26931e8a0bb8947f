#pragma once
// The debug lines that every interstitial and banner handler writes first, the same in each component that has
// the handler (the failure line is followed by the ad service's message).

#include <string_view>

namespace game::interstitial_lines {

inline constexpr std::string_view kLoaded = "HandleAdLoaded event received";
inline constexpr std::string_view kFailedToLoad = "HandleFailedToReceiveAd event received with message: ";
inline constexpr std::string_view kOpened = "HandleAdOpened event received";
inline constexpr std::string_view kClosed = "HandleAdClosed event received";
inline constexpr std::string_view kLeavingApplication = "HandleAdLeavingApplication event received";
// Only the tutorial listens for an interstitial that loaded but could not be shown.
inline constexpr std::string_view kFailedToShow = "HandleAdFailedToShow event received with message: ";

}  // namespace game::interstitial_lines
