// The ad service: load rules per unit and "*", events queued for frame step 4, one call per attachment,
// what the viewer does with a shown ad (and how long it covers the screen), refusals, handlers of components
// that are gone, and the lifetime of ad objects and banners across scene loads.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ads.hpp"
#include "engine/modal_overlay.hpp"
#include "engine/scripted_ads.hpp"
#include "support/ad_listener.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace {

using engine::AdService;
using engine::AdState;
using engine::ScriptedAds;
using testing_support::AdListener;
using testing_support::Journal;

class Ads : public ::testing::Test {
 protected:
  Ads() { reset(); }
  void reset(uint64_t seed = 1) {
    engine = testing_support::makeHeadlessEngine(seed);
    engine->scenes().add("a", [](engine::Engine&) {});
    engine->scenes().add("b", [](engine::Engine&) {});
    engine->loadSceneNow("a");
    journal.clear();
    listener = addListener();
  }
  AdListener* addListener() {
    engine::Engine::BuildScope scope(*engine);
    auto& l = engine->createObject("Listener").addComponent<AdListener>();
    l.journal = &journal;
    return &l;
  }
  ScriptedAds& ads() { return testing_support::scriptedAds(*engine); }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  // A rewarded ad that has loaded (after one frame, with no delay).
  engine::Handle<engine::RewardedAd> loadedRewarded(const char* unit = "r") {
    ads().setLoadRule(unit, {1.0, "", 0.0});
    auto ad = ads().createRewardedAd(unit);
    listener->listen(*ad);
    ad->loadAd();
    frames(1);
    return ad;
  }

  std::unique_ptr<engine::Engine> engine;
  Journal journal;
  AdListener* listener = nullptr;
};

TEST_F(Ads, LoadsFollowTheRuleOfTheirUnitOrOfEveryUnit) {
  struct Case {
    const char* name;
    std::function<void(ScriptedAds&)> rules;
    const char* expected;  // what "u" brings within 70 frames
  };
  const Case cases[] = {
      {"default: filled after 0.5 s", [](ScriptedAds&) {}, "loaded@30"},
      {"failed after 0.1 s", [](ScriptedAds& a) { a.setLoadRule("u", {0.0, "No fill", 0.1}); },
       "failedToLoad:No fill@6"},
      {"every unit fails", [](ScriptedAds& a) { a.setLoadRule("*", {0.0, "Offline", 0.5}); },
       "failedToLoad:Offline@30"},
      {"the unit's own rule wins",
       [](ScriptedAds& a) {
         a.setLoadRule("*", {0.0, "Offline", 0.5});
         a.setLoadRule("u", {});
       },
       "loaded@30"},
      {"a later rule for every unit drops the unit's own",
       [](ScriptedAds& a) {
         a.setLoadRule("u", {0.0, "Offline", 0.5});
         a.setLoadRule("*", {1.0, "", 1.0});
       },
       "loaded@60"},
      {"another unit's rule leaves it alone", [](ScriptedAds& a) { a.setLoadRule("v", {0.0, "x", 0.1}); },
       "loaded@30"},
      {"a failure without a message says no fill", [](ScriptedAds& a) { a.setLoadRule("u", {0.0, "", 0.0}); },
       "failedToLoad:No fill@1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    c.rules(ads());
    auto ad = ads().createInterstitial("u");
    listener->listen(*ad);
    ad->loadAd();
    EXPECT_EQ(ad->state(), AdState::Loading);
    frames(70);
    EXPECT_EQ(journal.all(), c.expected);
  }
}

TEST_F(Ads, EventsComeInStepFourNeverInsideTheCallAndOncePerAttachment) {
  ads().setLoadRule("u", {1.0, "", 0.0});
  auto ad = ads().createInterstitial("u");
  listener->listen(*ad);
  listener->listen(*ad);  // attached twice: called twice
  // A handler that shows the ad: what that causes waits for the next frame.
  ad->onAdLoaded.add([&] {
    journal.add("showing");
    ad->show();
  });
  ad->loadAd();
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_TRUE(journal.all().empty());
  frames(1);
  EXPECT_EQ(journal.all(), "loaded@1 loaded@1 showing");
  EXPECT_TRUE(ads().fullScreenAdShowing());
  frames(1);
  EXPECT_EQ(journal.since(3), "opening@2 opening@2");
  // A load while loading, or while on screen, is ignored with a line.
  ad->loadAd();
  EXPECT_TRUE(engine->log().contains(
      "Ad service: the interstitial \"u\" is on screen; it cannot load now"));
}

TEST_F(Ads, TheViewerWatchesClosesEarlyOrTheShowFails) {
  struct Case {
    const char* name;
    AdService::ViewPlan plan;
    const char* expected;
    int coveredFrames;  // frames after the show during which the ad covers the screen
  };
  using Action = AdService::ViewPlan::Action;
  const Case cases[] = {
      {"watched to its end", {Action::Watch, 2.0, ""}, "opening@2 reward:1 Reward@121 closed@121", 120},
      {"a longer ad", {Action::Watch, 3.0, ""}, "opening@2 reward:1 Reward@181 closed@181", 180},
      {"closed early: no reward", {Action::Close, 2.0, ""}, "opening@2 closed@31", 30},
      {"the show fails", {Action::Fail, 2.0, "Renderer lost"}, "failedToShow:Renderer lost@2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    ads().setViewRule("*", c.plan);
    auto ad = loadedRewarded();
    journal.clear();
    ad->show();
    int covered = 0;
    for (int i = 0; i < 200; ++i) {
      // As the UI sees it: the ad service is the modal overlay that covers the screen.
      if (const engine::ModalOverlay* cover = engine::ModalOverlays(*engine).screenCover()) {
        ++covered;
        EXPECT_EQ(cover->describeCover(), "a full-screen ad (r)");
      }
      frames(1);
    }
    EXPECT_EQ(journal.all(), c.expected);
    EXPECT_EQ(covered, c.coveredFrames);
    EXPECT_EQ(ad->state(), AdState::Spent);
    EXPECT_FALSE(ad->isLoaded());  // shown once; a new load makes it ready again
  }
}

TEST_F(Ads, AShowThatCannotHappenFailsWithAReason) {
  auto first = loadedRewarded("r1");
  auto second = loadedRewarded("r2");
  auto idle = ads().createRewardedAd("r3");
  listener->listen(*idle);
  journal.clear();
  idle->show();
  frames(1);
  EXPECT_EQ(journal.all(), "failedToShow:The ad is not loaded@3");
  EXPECT_EQ(idle->state(), AdState::Idle);
  first->show();
  second->show();
  first->show();
  frames(1);
  EXPECT_EQ(journal.since(1),
            "opening@4 failedToShow:Another ad is on screen@4 failedToShow:The ad is on screen already@4");
  EXPECT_TRUE(second->isLoaded());  // still ready for later
  EXPECT_TRUE(engine->log().contains("Ad service: the rewarded ad \"r2\" cannot show: Another ad is on screen"));
}

TEST_F(Ads, EventsOfAComponentThatIsGoneAreDroppedAndAdsOutliveTheScene) {
  auto ad = ads().createInterstitial("u");
  listener->listen(*ad);
  ad->loadAd();
  engine->loadSceneNow("b");  // the listener goes with scene "a"
  EXPECT_TRUE(ad);            // still loading: the service keeps it
  frames(40);
  EXPECT_TRUE(journal.all().empty());
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->isLoaded());
  // An ad on screen stays on screen across a load, and a new scene's component hears it.
  ad->show();
  engine->loadSceneNow("a");
  EXPECT_TRUE(ads().fullScreenAdShowing());
  addListener()->listen(*ad);
  frames(130);
  EXPECT_EQ(journal.all(), "opening@41 closed@160");
  EXPECT_FALSE(ads().fullScreenAdShowing());
  // Idle now, and no component of the old scene can want it: the next load lets it go.
  EXPECT_TRUE(ad);
  engine->loadSceneNow("b");
  EXPECT_FALSE(ad);
  EXPECT_EQ(ads().adCount(), 0u);
}

TEST_F(Ads, ABannerStaysAtTheBottomUntilANewerOneTakesItsPlace) {
  auto banner = ads().createBannerView("b1");
  listener->listen(*banner);
  banner->loadAd();
  EXPECT_FALSE(ads().bannerRect({540, 960}));
  frames(30);
  EXPECT_EQ(journal.all(), "loaded@30");
  EXPECT_EQ(ads().displayedBanner(), banner.get());
  const auto portrait = ads().bannerRect({540, 960});
  ASSERT_TRUE(portrait);
  EXPECT_FLOAT_EQ(portrait->x, 110);
  EXPECT_FLOAT_EQ(portrait->y, 910);
  EXPECT_FLOAT_EQ(portrait->width, 320);
  EXPECT_FLOAT_EQ(portrait->height, 50);
  EXPECT_TRUE(ads().coversPoint({270, 940}, {540, 960}));
  EXPECT_FALSE(ads().coversPoint({270, 900}, {540, 960}));
  EXPECT_FALSE(ads().coversPoint({50, 940}, {540, 960}));
  const auto landscape = ads().bannerRect({960, 540});
  ASSERT_TRUE(landscape);
  EXPECT_FLOAT_EQ(landscape->x, 320);
  EXPECT_FLOAT_EQ(landscape->y, 490);

  engine->loadSceneNow("b");
  engine->loadSceneNow("a");
  ASSERT_TRUE(banner);
  EXPECT_EQ(ads().displayedBanner(), banner.get());

  auto newer = ads().createBannerView("b2");
  newer->loadAd();
  frames(30);
  EXPECT_EQ(ads().displayedBanner(), newer.get());
  engine->loadSceneNow("b");
  EXPECT_FALSE(banner);  // replaced and idle: let go
  EXPECT_TRUE(newer);
  // A tap on the banner opens it, leaves the application and comes back.
  AdListener* tapper = addListener();
  tapper->listen(*newer);
  journal.clear();
  ads().clickBanner();
  frames(1);
  EXPECT_EQ(journal.all(), "opening@61 leaving@61 closed@61");
}

TEST_F(Ads, ClosingEarlyForfeitsTheRewardAndATapLeavesTheApplication) {
  auto rewarded = loadedRewarded();
  journal.clear();
  rewarded->show();
  frames(60);
  ads().closeShowingAd();
  frames(100);
  EXPECT_EQ(journal.all(), "opening@2 closed@62");

  ads().setLoadRule("i", {1.0, "", 0.0});
  auto interstitial = ads().createInterstitial("i");
  listener->listen(*interstitial);
  interstitial->loadAd();
  frames(1);
  interstitial->show();
  frames(1);
  ads().clickShowingAd();
  frames(1);
  EXPECT_EQ(journal.since(2), "loaded@162 opening@163 leaving@164");
  EXPECT_TRUE(ads().fullScreenAdShowing());  // leaving the application does not close it
}

TEST_F(Ads, AFillRateIsRepeatableFromTheSeed) {
  auto pattern = [this](uint64_t seed) {
    reset(seed);
    ads().setLoadRule("*", {0.5, "", 0.0});
    std::string outcome;
    for (int i = 0; i < 24; ++i) {
      auto ad = ads().createInterstitial("u");
      ad->loadAd();
      frames(1);
      outcome += ad->isLoaded() ? 'F' : '-';
    }
    return outcome;
  };
  const std::string first = pattern(7);
  EXPECT_EQ(pattern(7), first);
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
  EXPECT_NE(pattern(8), first);
}

TEST_F(Ads, AHandlerThatThrowsIsReportedAndTheOthersStillRun) {
  ads().setLoadRule("u", {1.0, "", 0.0});
  auto ad = ads().createInterstitial("u");
  ad->onAdLoaded.add([] { throw std::runtime_error("boom"); });
  listener->listen(*ad);
  ad->loadAd();
  frames(1);
  EXPECT_EQ(journal.all(), "loaded@1");
  EXPECT_TRUE(engine->log().contains("the interstitial \"u\" handler failed (boom)"));
}

}  // namespace
