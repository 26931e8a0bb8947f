#pragma once
// The double-reward offer on the losing panel: a tap shows a rewarded ad, and an ad watched to its end doubles
// the run's tallies and credits the run's gains once more (SavedProgress::doubleRunReward), then removes the
// offer. A failed load shows `activeOnFaild`; a fresh ad waits for the next tap.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class ShowAdToDoubleYourReward : public engine::Component {
 public:
  void start() override;
  // UI action of the offer's button.
  void ShowAd();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const engine::AdReward& reward);

 private:
  void requestFreshAd();

  engine::Handle<engine::RewardedAd> rewardedAd;
  std::string adUnitId{assets::kDoubleRewardUnit};

 public:
  ObjectRef destroyMeWhenGetCoins;
  ObjectRef activeOnFaild;

 private:
  engine::Handle<engine::RewardedAd> m_attachedTo;  // the ad object that carries this component's handlers
};

}  // namespace game
