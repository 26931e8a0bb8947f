// The watch-an-ad buttons that the start menu and the shop place: taps on them reach their watchAdsScript,
// and the notice is the one the script shows when no ad can be had.

#include <gtest/gtest.h>

#include "game/ads/watchAdsScript.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/watch_ad_buttons.hpp"
#include "support/ad_listener.hpp"
#include "support/ui_fixture.hpp"

namespace {

class WatchAdButtons : public testing_support::UiTest {};

TEST_F(WatchAdButtons, TapsOnTheCoinAndMoneyButtonsPayForTheWatchedAds) {
  const scenes::WatchAdButtons made = scenes::addWatchAdButtons(*canvas, true);
  EXPECT_EQ(made.root->path(), "Canvas/WatchAdRewards");
  EXPECT_EQ(made.coins->gameObject().name(), "WatchAdForCoins");
  EXPECT_EQ(made.money->gameObject().name(), "WatchAdForMoney");
  EXPECT_TRUE(made.script->isShop);
  progress::SavedProgress saved(engine->prefs());
  for (int i = 0; i < 60; ++i) frame();  // the ad requested at start has loaded

  tap(at({-92, 0}));
  for (int i = 0; i < 150; ++i) frame();
  EXPECT_EQ(saved.coinsCost(), 100);
  // From now on no ad fills; the one waiting has loaded already and still plays.
  testing_support::scriptedAds(*engine).setLoadRule("*", {0.0, "No fill", 0.5});
  tap(at({92, 0}));
  for (int i = 0; i < 150; ++i) frame();
  EXPECT_EQ(saved.moneyCost(), 10);
  EXPECT_FALSE(made.failed->activeSelf());

  tap(at({92, 0}));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(made.failed->activeSelf());
  EXPECT_EQ(saved.moneyCost(), 10);
}

}  // namespace
