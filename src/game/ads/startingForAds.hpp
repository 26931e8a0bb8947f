#pragma once
// The start-up interstitial: when its scene starts it turns the screen upright, initialises the ad service,
// requests an interstitial and shows it as soon as it has loaded. A failure leaves the player where they are.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"

namespace game {

class startingForAds : public engine::Component {
 public:
  void start() override;

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

 private:
  std::string App_Network_Id{assets::kAdApplicationId};
  std::string adUnitId{assets::kStartupInterstitialUnit};
  engine::Handle<engine::InterstitialAd> interstitial;
};

}  // namespace game
