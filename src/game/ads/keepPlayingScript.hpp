#pragma once
// The continue offer after a loss: counts 5 seconds of game time down on `timerText` (and one more at "0"),
// then gives way to `ActiveMe`. A tap on the watch button shows a rewarded ad; an ad watched to its end
// continues the run ("Lose" = "F", the objects the loss switched off back on, the player back at x 0 and
// y 0 with its height free again, time frozen until the ready countdown `areYourReady` ends, at every
// continue). While the ad is on its way the countdown stands still; a failure shows `activeMeOnAdFaild` and
// lets it go on.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class keepPlayingScript : public engine::Component {
 private:
  float timer = 5;

 public:
  Ref<engine::ui::Text> timerText;
  ObjectRef destroyMe;
  ObjectRef ActiveMe;
  ObjectRef areYourReady;
  ObjectRef gimmeAPose;
  ObjectList activeUs;
  Ref<engine::Rigidbody> unFreezeMyPose;

 private:
  engine::Handle<engine::RewardedAd> rewardedAd;
  std::string continueAdUnitId{assets::kContinueRewardedUnit};

 public:
  ObjectRef activeMeOnAdFaild;

 private:
  bool notAdd = true;

 public:
  void start() override;
  void update() override;

  // UI action of the watch button.
  void ShowAd();
  // Creates a rewarded ad with this component's handlers and requests it (the name is historical).
  void RequestBanner();
  void KeepPlaying();
  // UI action of the decline button.
  void NoThanks();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const engine::AdReward& reward);

  // Seconds of the offer left (below 0 during its last second at "0").
  float secondsLeft() const { return timer; }
  // The countdown runs (true) or waits for an ad (false).
  bool counting() const { return notAdd; }
};

}  // namespace game
