// The start-up interstitial (shown as soon as it loads, again at every start of its scene; a failure leaves
// the player where they are) and the test banner.

#include <gtest/gtest.h>

#include "game/ads/AdsTest.hpp"
#include "game/ads/startingForAds.hpp"
#include "game/assets/game_settings.hpp"
#include "engine/screen.hpp"
#include "support/menu_fixture.hpp"

namespace {

// Runs the two ad components against the scripted ad service, stepping the engine by frames and
// simulated seconds. Each test sets up the ad rule or scene first, lets time pass, then checks the
// service's state, and for the interstitial also the log lines and the scene name.
class Placements : public testing_support::MenuTest {};

TEST_F(Placements, TheStartUpInterstitialShowsAtEveryStartOfItsScene) {
  engine->scenes().add("withAd", [](engine::Engine& e) { e.createObject("Ads").addComponent<game::startingForAds>(); });
  // Starting from landscape makes the portrait check after the loop meaningful: it passes only if
  // something in the visits turned the screen.
  engine->service<engine::Screen>().setOrientation(engine::Orientation::LandscapeLeft);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    engine->loadSceneNow("withAd");
    frames(1);
    // Drops earlier log lines, so the exact comparison below covers this visit alone.
    skipLog();
    seconds(0.5);
    EXPECT_TRUE(ads().fullScreenAdShowing());
    EXPECT_EQ(ads().showingAd()->adUnitId(), assets::kStartupInterstitialUnit);
    seconds(2);
    EXPECT_FALSE(ads().fullScreenAdShowing());
    EXPECT_EQ(newLines(), "HandleAdLoaded event received | HandleAdOpened event received | HandleAdClosed event received");
    EXPECT_EQ(engine->sceneName(), "withAd");  // closing the ad returns to the scene
  }
  EXPECT_EQ(engine->service<engine::Screen>().orientation(), engine::Orientation::Portrait);
  EXPECT_EQ(ads().applicationId(), assets::kAdApplicationId);
}

TEST_F(Placements, AFailedStartUpAdIsLoggedOnceAndLeavesTheSceneAsItIs) {
  // A fill rate of 0 makes each load fail with this message; the 3 seconds run below outlast the 1
  // second delay, so a repeated failure line would show up too.
  ads().setLoadRule(assets::kStartupInterstitialUnit, {0.0, "Timed out", 1.0});
  build<game::startingForAds>("Ads");
  frames(1);
  skipLog();
  seconds(3);
  EXPECT_EQ(newLines(), "HandleFailedToReceiveAd event received with message: Timed out");
  EXPECT_EQ(engine->sceneName(), "here");
  EXPECT_FALSE(ads().fullScreenAdShowing());
}

TEST_F(Placements, TheTestBannerStaysAtTheBottomAcrossScenes) {
  build<game::AdsTest>("Banner");
  seconds(0.6);
  // Stops the test here on null, since the next checks dereference the banner.
  ASSERT_NE(ads().displayedBanner(), nullptr);
  EXPECT_EQ(ads().displayedBanner()->adUnitId(), assets::kTestRewardedUnit);
  EXPECT_EQ(ads().displayedBanner()->position(), engine::AdPosition::Bottom);
  EXPECT_EQ(ads().displayedBanner()->size(), engine::AdSize::Banner);
  engine->loadSceneNow("startMenu");
  frames(1);
  EXPECT_NE(ads().displayedBanner(), nullptr);
}

}  // namespace
