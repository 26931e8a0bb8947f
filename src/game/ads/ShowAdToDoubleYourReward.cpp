/*
 * Loads a rewarded ad at start and shows it on a tap. An ad from requestAd carries no handlers
 * until answerTap attaches them, so it loads quietly and its events arrive here only after a tap.
 * The failure and close handlers swap in a new ad, which differs from m_attachedTo and so gets its
 * own handlers at the next tap.
 */
#include "game/ads/ShowAdToDoubleYourReward.hpp"

#include "game/ads/rewarded_events.hpp"
#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void ShowAdToDoubleYourReward::start() { rewardedAd = rewarded::requestAd(engine(), adUnitId); }

void ShowAdToDoubleYourReward::ShowAd() { rewarded::answerTap(*this, rewardedAd, m_attachedTo, adUnitId); }

void ShowAdToDoubleYourReward::requestFreshAd() { rewardedAd = rewarded::requestAd(engine(), adUnitId); }

void ShowAdToDoubleYourReward::HandleRewardedAdLoaded() {
  debugLog(rewarded::loadedLine());
  // Reached when the tap came before the load had finished; an ad loaded earlier is shown by
  // answerTap itself.
  if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void ShowAdToDoubleYourReward::HandleRewardedAdFailedToLoad(const std::string& message) {
  debugLog(rewarded::failedToLoadLine(message));
  if (activeOnFaild) activeOnFaild->setActive(true);
  requestFreshAd();
}

void ShowAdToDoubleYourReward::HandleRewardedAdOpening() { debugLog(rewarded::openingLine()); }

void ShowAdToDoubleYourReward::HandleRewardedAdFailedToShow(const std::string& message) {
  debugLog(rewarded::failedToShowLine(message));
  requestFreshAd();
}

void ShowAdToDoubleYourReward::HandleRewardedAdClosed() {
  debugLog(rewarded::closedLine());
  requestFreshAd();
}

void ShowAdToDoubleYourReward::HandleUserEarnedReward(const engine::AdReward& reward) {
  debugLog(rewarded::earnedRewardLine(reward));
  progress::SavedProgress(prefs()).doubleRunReward();
  engine().destroy(destroyMeWhenGetCoins.get());
}

}  // namespace game
