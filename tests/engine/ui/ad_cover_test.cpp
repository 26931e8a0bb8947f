// Ads come before the game's UI: no press, script press or shortcut reaches a control under a full-screen ad,
// a control held when the ad opened lets go without a click, and a banner takes the presses on its strip.

#include <gtest/gtest.h>

#include "engine/scripted_ads.hpp"
#include "support/ad_listener.hpp"
#include "support/ui_fixture.hpp"

namespace {

using engine::Vec2;
using testing_support::UiTest;

class AdCover : public UiTest {
 protected:
  engine::ScriptedAds& ads() { return testing_support::scriptedAds(*engine); }
  // An interstitial on screen from the next frame on, watched for two seconds.
  void showInterstitial() {
    ads().setLoadRule("*", {1.0, "", 0.0});
    auto ad = ads().createInterstitial("cover");
    ad->loadAd();
    frame();
    ad->show();
  }
  void framesUntilNoAd() {
    for (int i = 0; i < 200 && ads().fullScreenAdShowing(); ++i) frame();
  }
};

TEST_F(AdCover, AFullScreenAdKeepsPressesKeysAndScriptPressesFromTheControlsBeneath) {
  engine::ui::Button& button = journalButton(*canvas, "A", {0.0f, 0.0f});
  button.shortcut = engine::Key::Space;
  showInterstitial();
  tap(at({0.0f, 0.0f}));
  input().setKey(engine::Key::Space, true);
  frame();
  input().setKey(engine::Key::Space, false);
  frame();
  ui().scriptDown(button);
  ui().scriptUp(button, 1);
  frame();
  frame();
  EXPECT_EQ(journal.all(), "");
  framesUntilNoAd();
  tap(at({0.0f, 0.0f}));
  EXPECT_EQ(journal.all(), "A:press A:release A:click");
}

TEST_F(AdCover, AControlHeldWhenTheAdOpensLetsGoWithoutAClick) {
  engine::ui::Button& fly = journalButton(*canvas, "Fly", {0.0f, 0.0f});
  fly.shortcut = engine::Key::Space;
  down(at({0.0f, 0.0f}));
  input().setKey(engine::Key::Space, true);
  frame();
  showInterstitial();
  up(at({0.0f, 0.0f}));
  input().setKey(engine::Key::Space, false);
  frame();
  EXPECT_EQ(journal.all(), "Fly:press Fly:release");
  EXPECT_FALSE(fly.isPressed());
}

TEST_F(AdCover, ABannerTakesThePressesOnItsStripOnly) {
  // A wide button across the bottom edge: the banner strip covers its middle.
  journalButton(*canvas, "Bottom", {0.0f, -250.0f}, {900.0f, 80.0f});
  ads().setLoadRule("*", {1.0, "", 0.0});
  auto banner = ads().createBannerView("strip");
  banner->loadAd();
  frame();
  tap({480.0f, 530.0f});  // on the strip
  EXPECT_EQ(journal.all(), "");
  tap({480.0f, 480.0f});  // above it
  tap({100.0f, 530.0f});  // beside it
  EXPECT_EQ(journal.all(), "Bottom:press Bottom:release Bottom:click Bottom:press Bottom:release Bottom:click");
}

}  // namespace
