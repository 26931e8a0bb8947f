#include "game/ads/keepPlayingScript.hpp"

#include <cmath>

#include "game/ads/rewarded_events.hpp"
#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void keepPlayingScript::start() {
  timer = 5;
  notAdd = true;
}

void keepPlayingScript::update() {
  if (notAdd) {
    timer -= static_cast<float>(time().deltaTime());
    // Whole seconds, halves away from zero: "5", "4", ... "0".
    if (timer >= 0 && timerText) timerText->text = std::to_string(std::lround(timer));
  }
  if (timer <= -1) {
    if (ActiveMe) ActiveMe->setActive(true);
    engine().destroy(destroyMe.get());
  }
}

void keepPlayingScript::ShowAd() {
  // A second tap while the first ad is on its way would bring a second ad, which fails to show over the first
  // and lets the offer run out while the player watches.
  if (!notAdd) return;
  notAdd = false;
  RequestBanner();
}

void keepPlayingScript::RequestBanner() {
  rewardedAd = rewarded::requestAd(engine(), continueAdUnitId);
  if (!rewardedAd) {
    // A run without ads: no ad will come, so the offer counts on as after a failed load.
    if (activeMeOnAdFaild) activeMeOnAdFaild->setActive(true);
    notAdd = true;
    return;
  }
  // Its events are delivered in a later phase of the frame, so the handlers attached now hear all of them.
  rewarded::attachHandlers(*rewardedAd, *this);
}

void keepPlayingScript::KeepPlaying() {
  if (activeMeOnAdFaild) activeMeOnAdFaild->setActive(false);
  if (gimmeAPose) {
    engine::Transform& pose = gimmeAPose->transform();
    pose.setPosition({0.0f, 0.0f, pose.position().z});
  }
  for (const ObjectRef& member : activeUs) {
    if (member) member->setActive(true);
  }
  progress::SavedProgress(prefs()).setRunLost(false);
  // The loss added the height freeze to the body's own constraints; taking it away gives back what it had.
  if (unFreezeMyPose) {
    unFreezeMyPose->setConstraints(unFreezeMyPose->constraints() & ~engine::RigidbodyConstraints::FreezePositionY);
  }
  if (destroyMe) destroyMe->setActive(false);
  // Time stands still until the ready countdown ends it; without a countdown nothing would start time again.
  if (!areYourReady) return;
  areYourReady->setActive(true);
  time().setTimeScale(0.0);
}

void keepPlayingScript::NoThanks() {
  if (ActiveMe) ActiveMe->setActive(true);
  engine().destroy(destroyMe.get());
}

void keepPlayingScript::HandleRewardedAdLoaded() {
  debugLog(rewarded::loadedLine());
  if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void keepPlayingScript::HandleRewardedAdFailedToLoad(const std::string& message) {
  debugLog(rewarded::failedToLoadLine(message));
  if (activeMeOnAdFaild) activeMeOnAdFaild->setActive(true);
  notAdd = true;
}

void keepPlayingScript::HandleRewardedAdOpening() { debugLog(rewarded::openingLine()); }

void keepPlayingScript::HandleRewardedAdFailedToShow(const std::string& message) {
  debugLog(rewarded::failedToShowLine(message));
  if (activeMeOnAdFaild) activeMeOnAdFaild->setActive(true);
  notAdd = true;
}

void keepPlayingScript::HandleRewardedAdClosed() {
  debugLog(rewarded::closedLine());
  notAdd = true;
}

void keepPlayingScript::HandleUserEarnedReward(const engine::AdReward& reward) {
  debugLog(rewarded::earnedRewardLine(reward));
  KeepPlaying();
}

}  // namespace game
