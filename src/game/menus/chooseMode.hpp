#pragma once
// The second mode panel: initialises the ad service when it starts; each call of ShowModePanel shows the
// panel, and one time in fifteen also requests a banner at the bottom of the screen.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class chooseMode : public engine::Component {
 public:
  ObjectRef modesPanel;

  void start() override;
  void ShowModePanel();
  void RequestBanner();

  // Handlers of the banner; nothing attaches them.
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdClosed();
  void HandleOnAdOpened();

  int lastDraw() const { return possibleToShowAd; }

 private:
  void showPanel();

  std::string App_Id{assets::kAdApplicationId};
  engine::Handle<engine::BannerView> bannerView;
  std::string Interstitial{assets::kTestInterstitialUnit};
  int possibleToShowAd = 0;
};

}  // namespace game
