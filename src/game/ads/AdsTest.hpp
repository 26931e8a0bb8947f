#pragma once
// A test banner: when its scene starts it requests a banner on the ad network's rewarded test unit, at the
// bottom of the screen in the standard size. It leaves the ad service's initialisation to others.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"

namespace game {

class AdsTest : public engine::Component {
 public:
  void start() override;
  void RequestBanner();

 private:
  std::string App_Id{assets::kAdApplicationId};
  engine::Handle<engine::BannerView> bannerView;
  std::string Rewarded_Banner{assets::kTestRewardedUnit};
};

}  // namespace game
