// The currency placement (watchAdsScript) and the doubling placement (ShowAdToDoubleYourReward): what a watched
// ad grants, one payment per watched ad however often the player taps, taps before and after the ad has loaded,
// failures and their notices, the music setting around an ad, and events that come after the scene has gone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ads/ShowAdToDoubleYourReward.hpp"
#include "game/ads/watchAdsScript.hpp"
#include "game/assets/game_settings.hpp"
#include "game/progress/saved_progress.hpp"
#include "support/ad_listener.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace {

using engine::ScriptedAds;
using ViewAction = engine::AdService::ViewPlan::Action;

const std::string kLoaded = "HandleRewardedAdLoaded event received";
const std::string kOpening = "HandleRewardedAdOpening event received";
const std::string kRewarded = "HandleRewardedAdRewarded event received for 1 Reward";
const std::string kClosed = "HandleRewardedAdClosed event received";

struct Placements {
  explicit Placements(bool isShop = false) : engine(testing_support::makeHeadlessEngine()), saved(engine->prefs()) {
    engine->scenes().add("elsewhere", [](engine::Engine&) {});
    {
      engine::Engine::BuildScope scope(*engine);
      engine::GameObject& rewards = engine->createObject("WatchAdRewards");
      currency = &rewards.addComponent<game::watchAdsScript>();
      currency->isShop = isShop;
      currencyNotice = &engine->createObject("WatchAdFailed", &rewards);
      currencyNotice->setActive(false);
      currency->faildToLoad = *currencyNotice;

      offerObject = &engine->createObject("DoubleReward");
      doubling = &offerObject->addComponent<game::ShowAdToDoubleYourReward>();
      doublingNotice = &engine->createObject("DoubleRewardFailed", offerObject);
      doublingNotice->setActive(false);
      doubling->destroyMeWhenGetCoins = *offerObject;
      doubling->activeOnFaild = *doublingNotice;
    }
    offer = engine::Handle<engine::GameObject>(offerObject);
    saved.setMusicKey(1);
  }
  ScriptedAds& ads() { return testing_support::scriptedAds(*engine); }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  std::vector<std::string> adLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : engine->log().lines()) {
      if (line.rfind("HandleRewardedAd", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<engine::Engine> engine;
  progress::SavedProgress saved;
  game::watchAdsScript* currency = nullptr;
  engine::GameObject* currencyNotice = nullptr;
  game::ShowAdToDoubleYourReward* doubling = nullptr;
  engine::GameObject *offerObject = nullptr, *doublingNotice = nullptr;
  engine::Handle<engine::GameObject> offer;
};

TEST(CurrencyPlacement, AWatchedAdGrantsTenMoneyOrAHundredCoinsFromItsOwnUnit) {
  struct Case {
    bool isShop;
    bool money;
    int32_t coinsAfter, moneyAfter;
  };
  const Case cases[] = {
      {true, true, 5, 17}, {true, false, 105, 7}, {false, true, 5, 17}, {false, false, 105, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isShop ? "shop" : "menu") + (c.money ? " money" : " coins"));
    Placements p(c.isShop);
    // Only the placement's own unit fills: an ad from any other unit would pay nothing.
    p.ads().setLoadRule("*", {0.0, "Wrong unit", 0.5});
    p.ads().setLoadRule(c.isShop ? assets::kShopRewardedUnit : assets::kStartMenuRewardedUnit, {});
    p.saved.setCoinsCost(5);
    p.saved.setMoneyCost(7);
    p.frames(1);
    c.money ? p.currency->Money() : p.currency->Coins();
    p.frames(60);  // loaded after 0.5 s, on screen since
    EXPECT_EQ(p.saved.musicKey(), 0);
    p.frames(120);
    EXPECT_EQ(p.saved.coinsCost(), c.coinsAfter);
    EXPECT_EQ(p.saved.moneyCost(), c.moneyAfter);
    EXPECT_EQ(p.saved.musicKey(), 1);
    EXPECT_EQ(p.adLines(), (std::vector<std::string>{kLoaded, kOpening, kRewarded, kClosed}));
    EXPECT_FALSE(p.currencyNotice->activeSelf());
  }
}

TEST(RewardedPlacements, TapsBeforeTheAdLoadsAttachOnceAndATapAfterItShowsItAtOnce) {
  // Each placement: three taps while its ad loads pay once; a later tap, when the fresh ad has loaded,
  // shows that ad in its next frame and pays once more.
  struct Case {
    const char* name;
    std::function<void(Placements&)> tap;
    std::function<std::pair<int32_t, int32_t>(Placements&)> balances;
    std::pair<int32_t, int32_t> afterOne, afterTwo;
  };
  const Case cases[] = {
      {"currency", [](Placements& p) { p.currency->Coins(); },
       [](Placements& p) { return std::make_pair(p.saved.coinsCost(), p.saved.moneyCost()); }, {100, 0}, {200, 0}},
      {"doubling",
       [](Placements& p) {
         p.doubling->destroyMeWhenGetCoins = nullptr;  // the offer stays, so that it can be tapped again
         p.doubling->ShowAd();
       },
       [](Placements& p) { return std::make_pair(p.saved.coinsCost(), p.saved.coinsInSingleGame()); }, {30, 60},
       {90, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Placements p;
    p.saved.setCoinsInSingleGame(30);
    p.frames(1);
    // The ad requested at start is loading: three taps attach the handlers once.
    for (int i = 0; i < 3; ++i) {
      c.tap(p);
      p.frames(2);
    }
    p.frames(200);
    EXPECT_EQ(c.balances(p), c.afterOne);
    EXPECT_EQ(p.adLines(), (std::vector<std::string>{kLoaded, kOpening, kRewarded, kClosed}));
    // The fresh ad asked for at the close has loaded by now; its loaded event has passed unheard.
    c.tap(p);
    p.frames(1);
    EXPECT_EQ(p.adLines().size(), 5u);
    EXPECT_EQ(p.adLines().back(), kOpening);
    p.frames(130);
    EXPECT_EQ(c.balances(p), c.afterTwo);
  }
}

TEST(RewardedPlacements, FailuresShowTheirNoticesAndATapStillBringsAnAd) {
  struct Case {
    const char* name;
    bool currency;
    ScriptedAds::LoadRule load;
    engine::AdService::ViewPlan view;
    bool notice;
  };
  const Case cases[] = {
      {"currency, load fails", true, {0.0, "No fill", 0.5}, {}, true},
      {"currency, show fails", true, {}, {ViewAction::Fail, 0, "Broken"}, true},
      {"doubling, load fails", false, {0.0, "No fill", 0.5}, {}, true},
      {"doubling, show fails", false, {}, {ViewAction::Fail, 0, "Broken"}, false},  // no notice for a show
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Placements p;
    p.saved.setCoinsInSingleGame(30);
    p.ads().setLoadRule("*", c.load);
    p.ads().setViewRule("*", c.view);
    // The ad requested at start has failed to load, or loaded, before any tap, unseen. The tap asks for a
    // fresh ad in place of a failed one, or shows the loaded one at once.
    p.frames(60);
    EXPECT_TRUE(p.adLines().empty());
    auto tap = [&] { c.currency ? p.currency->Coins() : p.doubling->ShowAd(); };
    tap();
    p.frames(60);
    ASSERT_EQ(p.adLines().size(), 1u);
    EXPECT_EQ(p.adLines().back(), c.load.fillRate > 0
                                      ? "HandleRewardedAdFailedToShow event received with message: Broken"
                                      : "HandleRewardedAdFailedToLoad event received with message: No fill");
    EXPECT_EQ((c.currency ? p.currencyNotice : p.doublingNotice)->activeSelf(), c.notice);
    EXPECT_EQ(p.saved.coinsCost(), 0);
    // Ads work again: the next tap pays (the fresh ad asked for by the failure is replaced if it failed too).
    p.ads().setLoadRule("*", {});
    p.ads().setViewRule("*", {});
    p.frames(60);
    tap();
    p.frames(200);
    EXPECT_EQ(p.saved.coinsCost(), c.currency ? 100 : 30);
  }
}

TEST(CurrencyPlacement, MusicIsHeldOffWhileTheAdPlaysAndThePlayersChoiceComesBack) {
  struct Case {
    int32_t before, during, after;
  };
  // 1 on and -1 off are the player's; 0 (never set) comes back on, as the music button's first state.
  const Case cases[] = {{1, 0, 1}, {-1, 0, -1}, {0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Placements p;
    p.saved.setMusicKey(c.before);
    p.frames(1);
    p.currency->Money();
    p.frames(60);
    EXPECT_EQ(p.saved.musicKey(), c.during);
    p.frames(120);
    EXPECT_EQ(p.saved.musicKey(), c.after);
    EXPECT_EQ(p.saved.moneyCost(), 10);
  }
}

TEST(DoublingPlacement, AWatchedAdDoublesTheTalliesCreditsThemOnceMoreAndRemovesTheOffer) {
  struct Case {
    int32_t coins, money;
  };
  for (const Case& c : {Case{70, 3}, Case{0, 0}}) {
    SCOPED_TRACE(c.coins);
    Placements p;
    // A run of 7 coins and 3 money, credited at its loss.
    p.saved.setCoinsInSingleGame(c.coins);
    p.saved.setMoneyInSingleGame(c.money);
    p.saved.setCoinsCost(200 + c.coins);
    p.saved.setMoneyCost(10 + c.money);
    p.frames(1);
    p.doubling->ShowAd();
    p.frames(200);
    EXPECT_EQ(p.saved.coinsInSingleGame(), 2 * c.coins);
    EXPECT_EQ(p.saved.moneyInSingleGame(), 2 * c.money);
    EXPECT_EQ(p.saved.coinsCost(), 200 + 2 * c.coins);
    EXPECT_EQ(p.saved.moneyCost(), 10 + 2 * c.money);
    EXPECT_FALSE(p.offer);
    // The close comes after the offer went: nothing is left to handle it.
    EXPECT_EQ(p.adLines(), (std::vector<std::string>{kLoaded, kOpening, kRewarded}));
  }
}

TEST(RewardedPlacements, AdEventsAfterTheSceneHasGoneAreDropped) {
  for (bool currency : {true, false}) {
    SCOPED_TRACE(currency ? "currency" : "doubling");
    Placements p;
    p.saved.setCoinsInSingleGame(30);
    p.frames(1);
    currency ? p.currency->Coins() : p.doubling->ShowAd();
    p.frames(5);
    p.engine->loadScene("elsewhere");  // restart or home while the ad loads
    p.frames(300);
    EXPECT_TRUE(p.adLines().empty());
    EXPECT_EQ(p.saved.coinsCost(), 0);
    EXPECT_EQ(p.saved.coinsInSingleGame(), 30);
    EXPECT_EQ(p.saved.musicKey(), 1);
  }
}

}  // namespace
