#include "game/ads/rewarded_events.hpp"

#include "engine/log.hpp"

namespace game::rewarded {

// Words the log lines of the rewarded handlers and requests their ads, so that the placements log
// alike.
std::string loadedLine() { return "HandleRewardedAdLoaded event received"; }
std::string failedToLoadLine(const std::string& message) {
  return "HandleRewardedAdFailedToLoad event received with message: " + message;
}
std::string openingLine() { return "HandleRewardedAdOpening event received"; }
std::string failedToShowLine(const std::string& message) {
  return "HandleRewardedAdFailedToShow event received with message: " + message;
}
std::string closedLine() { return "HandleRewardedAdClosed event received"; }
std::string earnedRewardLine(const engine::AdReward& reward) {
  return "HandleRewardedAdRewarded event received for " + engine::formatNumber(reward.amount) + " " + reward.type;
}

engine::Handle<engine::RewardedAd> requestAd(engine::Engine& engine, std::string_view adUnitId) {
  auto* service = engine.findService<engine::AdService>();
  if (!service) return nullptr;
  engine::Handle<engine::RewardedAd> ad = service->createRewardedAd(adUnitId);
  // Loading starts before a handler is attached, so a load that ends before the tap goes unheard.
  // That is why answerTap also checks the ad's state and isLoaded instead of waiting for an event.
  if (ad) ad->loadAd(engine::AdRequest{});
  return ad;
}

}  // namespace game::rewarded
