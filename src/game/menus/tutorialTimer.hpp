#pragma once
// The tutorial gate: a player who has seen the tutorial goes on to the menu at once; otherwise the tutorial
// counts 15 s of game time (logging the time left every frame) or waits for Skip, then marks it seen,
// requests an interstitial, shows it once loaded and opens the menu when it closes, fails to load or fails to
// show.
// Every start also switches music on and initialises the ad service.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"

namespace game {

class tutorialTimer : public engine::Component {
 public:
  void start() override;
  void update() override;
  void Skip();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  void HandleOnAdFailedToShow(const std::string& message);

 private:
  void ShowAd();

  float timer = 15.0f;
  bool startDoThing = true;
  std::string App_Id{assets::kAdApplicationId};
  std::string adUnitAd{assets::kTutorialInterstitialUnit};
  engine::Handle<engine::InterstitialAd> interstitial;
};

}  // namespace game
