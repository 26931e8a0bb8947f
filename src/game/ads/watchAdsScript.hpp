#pragma once
// The currency placement of the start menu and the shop: a tap on the Money or the Coins button shows a
// rewarded ad, and an ad watched to its end adds 10 to "Money Cost" or 100 to "Coins Cost". Music is held off
// ("musicKey" 0) while the ad plays. A failed load or show shows `faildToLoad`; a fresh ad is always waiting.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class watchAdsScript : public engine::Component {
 public:
  ObjectRef faildToLoad;
  bool isShop = false;

  void start() override;
  void update() override;
  // UI actions: the reward of the next watched ad is money or coins.
  void Money();
  void Coins();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const engine::AdReward& reward);

 private:
  void ShowAd();
  void requestFreshAd();
  bool anotherAdOnScreen();  // an interstitial or rewarded ad covers the screen now

  bool isMoney = false;
  int32_t moneyToGive = 10;
  int32_t coinsToGive = 100;
  engine::Handle<engine::RewardedAd> rewardedAd;
  std::string shopAdUnitId{assets::kShopRewardedUnit};
  std::string startMenuAdUnitId{assets::kStartMenuRewardedUnit};
  std::string adUnitId;
  bool audioManaging = false;

  engine::Handle<engine::RewardedAd> m_attachedTo;  // the ad object that carries this component's handlers
  int32_t m_musicBeforeAd = 0;                      // the player's music setting, kept while an ad plays
  bool m_musicHeld = false;
  bool m_showWhenScreenFree = false;  // loaded while another ad was on screen: shown once that one closes
};

}  // namespace game
