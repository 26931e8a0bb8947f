#pragma once
// What the three rewarded placements share: their six handlers' log lines, attaching those handlers in the
// order the placements use, and asking the ad service for a fresh ad. Components reach the service through
// these helpers only, so a run without an ad service simply shows no ads.

#include <string>
#include <string_view>

#include "engine/ads.hpp"
#include "engine/engine.hpp"

namespace game::rewarded {

std::string loadedLine();
std::string failedToLoadLine(const std::string& message);
std::string openingLine();
std::string failedToShowLine(const std::string& message);
std::string closedLine();
std::string earnedRewardLine(const engine::AdReward& reward);

// A new rewarded ad for `adUnitId`, already loading with an empty request; null without an ad service.
engine::Handle<engine::RewardedAd> requestAd(engine::Engine& engine, std::string_view adUnitId);

// Attaches the component's six handlers to `ad`, in this order: loaded, failed to load, opening, failed to
// show, user earned reward, closed. Each call attaches them once more; the handlers drop events that arrive
// after the component is gone.
template <class T>
void attachHandlers(engine::RewardedAd& ad, T& component) {
  ad.onAdLoaded.add(engine::bindAction(component, &T::HandleRewardedAdLoaded));
  ad.onAdFailedToLoad.add(engine::bindAction(component, &T::HandleRewardedAdFailedToLoad));
  ad.onAdOpening.add(engine::bindAction(component, &T::HandleRewardedAdOpening));
  ad.onAdFailedToShow.add(engine::bindAction(component, &T::HandleRewardedAdFailedToShow));
  ad.onUserEarnedReward.add(engine::bindAction(component, &T::HandleUserEarnedReward));
  ad.onAdClosed.add(engine::bindAction(component, &T::HandleRewardedAdClosed));
}

// A player's tap on a placement that loaded its ad beforehand (the currency and doubling placements). One
// watched ad must never pay twice, and a tap must never go unanswered:
//  - an ad whose load failed before the tap is replaced by a fresh one, so the tap still brings an ad;
//  - the handlers go onto an ad object once, however often the player taps (`attachedTo` remembers which);
//  - an ad that loaded before the tap (its loaded event has passed) is shown at once.
template <class T>
void answerTap(T& component, engine::Handle<engine::RewardedAd>& ad, engine::Handle<engine::RewardedAd>& attachedTo,
               std::string_view adUnitId) {
  if (!ad || ad->state() == engine::AdState::FailedToLoad) ad = requestAd(component.engine(), adUnitId);
  if (!ad) return;
  if (attachedTo != ad) {
    attachHandlers(*ad, component);
    attachedTo = ad;
  }
  if (ad->isLoaded()) ad->show();
}

}  // namespace game::rewarded
