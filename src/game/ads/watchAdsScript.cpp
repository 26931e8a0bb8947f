#include "game/ads/watchAdsScript.hpp"

#include "game/ads/rewarded_events.hpp"
#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void watchAdsScript::start() {
  // isShop has to be set before start, as the unit is chosen once here and reused for later
  // requests.
  adUnitId = isShop ? shopAdUnitId : startMenuAdUnitId;
  rewardedAd = rewarded::requestAd(engine(), adUnitId);
  audioManaging = true;
}

bool watchAdsScript::anotherAdOnScreen() {
  const auto* ads = engine().findService<engine::AdService>();
  return ads && ads->fullScreenAdShowing();
}

void watchAdsScript::update() {
  if (!m_showWhenScreenFree || anotherAdOnScreen()) return;
  m_showWhenScreenFree = false;
  if (rewardedAd) rewardedAd->show();
}

void watchAdsScript::Money() {
  // The reward handler reads this flag when the ad is earned, so the latest tap decides the
  // currency.
  isMoney = true;
  ShowAd();
}

void watchAdsScript::Coins() {
  isMoney = false;
  ShowAd();
}

void watchAdsScript::ShowAd() { rewarded::answerTap(*this, rewardedAd, m_attachedTo, adUnitId); }

void watchAdsScript::requestFreshAd() { rewardedAd = rewarded::requestAd(engine(), adUnitId); }

void watchAdsScript::HandleRewardedAdLoaded() {
  debugLog(rewarded::loadedLine());
  // The player asked for this ad; one that loads under another (the menu's start-up interstitial) waits for
  // it to close rather than failing a tap the player could not see answered.
  if (anotherAdOnScreen()) {
    m_showWhenScreenFree = true;
    return;
  }
  if (rewardedAd) rewardedAd->show();
}

void watchAdsScript::HandleRewardedAdFailedToLoad(const std::string& message) {
  debugLog(rewarded::failedToLoadLine(message));
  if (faildToLoad) faildToLoad->setActive(true);
  requestFreshAd();
}

void watchAdsScript::HandleRewardedAdOpening() {
  debugLog(rewarded::openingLine());
  progress::SavedProgress saved(prefs());
  // The player's own choice comes back when the ad closes; only music switched off stays off.
  if (!m_musicHeld) m_musicBeforeAd = saved.musicKey();
  // A second opening event before the close would otherwise store the 0 written below as the
  // player's choice.
  m_musicHeld = true;
  saved.setMusicKey(0);
}

void watchAdsScript::HandleRewardedAdFailedToShow(const std::string& message) {
  debugLog(rewarded::failedToShowLine(message));
  if (faildToLoad) faildToLoad->setActive(true);
  requestFreshAd();
}

void watchAdsScript::HandleRewardedAdClosed() {
  debugLog(rewarded::closedLine());
  // A stored -1 comes back as -1; a stored 0 or 1 becomes 1, as does a close without an opening.
  progress::SavedProgress(prefs()).setMusicKey(m_musicHeld && m_musicBeforeAd == -1 ? -1 : 1);
  m_musicHeld = false;
  requestFreshAd();
}

void watchAdsScript::HandleUserEarnedReward(const engine::AdReward& reward) {
  debugLog(rewarded::earnedRewardLine(reward));
  progress::SavedProgress saved(prefs());
  if (isMoney) {
    saved.addToMoneyCost(moneyToGive);
  } else {
    saved.addToCoinsCost(coinsToGive);
  }
  saved.setMusicKey(0);
  requestFreshAd();
}

}  // namespace game
