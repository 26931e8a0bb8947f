// The ad emulator: the command line's plan (what it sets, what it refuses and how it says so), the viewer's
// taps on the test ad and the banner, and what it draws.

#include <gtest/gtest.h>

#include "backends/adsim/ad_plan.hpp"
#include "backends/adsim/ad_simulator.hpp"
#include "engine/input.hpp"
#include "support/ad_listener.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"
#include "support/recording_draw2d.hpp"

namespace {

using engine::AdService;
using engine::AdSimulator;
using Action = engine::AdService::ViewPlan::Action;

// One plan feeds two rules: fill, delay and fail end up in the load rule, while view, watch and
// showfail end up in the view rule. Blanks around ";" and a ";" after the last entry are accepted.
TEST(AdPlan, SetsTheRulesOfEachUnitAndOfEveryUnit) {
  std::string error;
  const auto plan = engine::parseAdPlan(
      "featherline/rewarded/continue:fail=No fill;*:fill=0.7,delay=1.5 ; slow:view=close,watch=5;broken:showfail=Lost;",
      error);
  ASSERT_TRUE(plan) << error;
  engine::ScriptedAds ads;
  engine::applyAdPlan(*plan, ads);
  const auto continueRule = ads.loadRule("featherline/rewarded/continue");
  EXPECT_EQ(continueRule.fillRate, 0.0);  // its own rule wins, although "*" came later
  EXPECT_EQ(continueRule.message, "No fill");
  // Load rules are not merged setting by setting: a unit that names only fail gets the default
  // delay, not the 1.5 of "*".
  EXPECT_EQ(continueRule.delay, AdService::kDefaultLoadDelay);
  const auto other = ads.loadRule("anything");
  EXPECT_EQ(other.fillRate, 0.7);
  EXPECT_EQ(other.delay, 1.5);
  EXPECT_EQ(ads.loadRule("slow").fillRate, 0.7);  // a unit that says nothing of loads keeps those of "*"
  EXPECT_EQ(ads.viewRule("slow").action, Action::Close);
  EXPECT_EQ(ads.viewRule("slow").seconds, 5.0);
  // showfail alone turns the view into a failure; the entry needs no view=fail.
  EXPECT_EQ(ads.viewRule("broken").action, Action::Fail);
  EXPECT_EQ(ads.viewRule("broken").message, "Lost");
  EXPECT_EQ(ads.viewRule("anything").action, Action::Watch);
  // An empty plan is valid: it yields a plan that sets nothing, not an error.
  ASSERT_TRUE(engine::parseAdPlan("", error));
}

// Messages are compared whole, so rewording one in the parser means changing it here too. In the
// last case the two entries for "u" set different things and are still refused, because a unit may
// have one entry only.
TEST(AdPlan, AMalformedPlanIsRefusedWithOneLineThatSaysWhy) {
  const struct {
    const char* plan;
    const char* error;
  } cases[] = {
      {"*", "\"*\" needs UNIT:KEY=VALUE, e.g. *:fill=0.7"},
      {":fill=1", "\":fill=1\" names no ad unit before \":\" (use * for every unit)"},
      {"*:fill=1.5", "\"*:fill=1.5\" fill takes a share from 0 to 1, e.g. fill=0.7"},
      {"*:fill=lots", "\"*:fill=lots\" fill takes a share from 0 to 1, e.g. fill=0.7"},
      {"*:delay=-1", "\"*:delay=-1\" delay takes seconds from 0 up, e.g. delay=0.5"},
      {"*:view=skip", "\"*:view=skip\" view takes watch, close or fail, e.g. view=close"},
      {"*:watch=0", "\"*:watch=0\" watch takes the seconds an ad plays, e.g. watch=2"},
      {"*:fail=", "\"*:fail=\" fail takes the failure message, e.g. fail=No fill"},
      {"*:colour=red", "\"*:colour=red\" has no setting \"colour\" (settings: fill, delay, fail, view, watch, showfail)"},
      {"*:fill", "\"*:fill\" needs KEY=VALUE, not \"fill\""},
      {"u:", "\"u:\" sets nothing for \"u\""},
      {"u:fill=1;u:delay=2", "the unit \"u\" is given twice; put all its settings in one entry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    std::string error;
    EXPECT_FALSE(engine::parseAdPlan(c.plan, error));
    EXPECT_EQ(error, c.error);
  }
}

class Simulator : public ::testing::Test {
 protected:
  Simulator() : engine(testing_support::makeHeadlessEngine()) {
    auto made = std::make_unique<AdSimulator>(&engine->log(), 1);
    // The engine takes ownership on install, so the plain pointer has to be taken before the move.
    sim = made.get();
    engine->install<AdService>(std::move(made));
    engine::Engine::BuildScope scope(*engine);
    listener = &engine->createObject("Listener").addComponent<testing_support::AdListener>();
    listener->journal = &journal;
    // Every unit fills without delay, so an ad is loaded on the first frame after loadAd().
    sim->setLoadRule("*", {1.0, "", 0.0});
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  // Press and release fall in separate frames, so one tap costs two frames; the frame numbers in
  // the expected journals count on that.
  void tap(engine::Rect rect) {
    const engine::Vec2 centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    engine->service<engine::Input>().pointerDown(engine::Input::kMousePointer, centre);
    frames(1);
    engine->service<engine::Input>().pointerUp(engine::Input::kMousePointer, centre);
    frames(1);
  }
  template <class Ad>
  void showLoaded(Ad& ad) {
    // Listening starts before loadAd() so that the loaded event reaches the journal. Loading and
    // opening then take one frame each.
    listener->listen(ad);
    ad.loadAd();
    frames(1);
    ad.show();
    frames(1);
  }
  // The screen of the headless engine: landscape.
  static AdSimulator::Layout layout() { return AdSimulator::layout({960, 540}); }

  std::unique_ptr<engine::Engine> engine;
  AdSimulator* sim = nullptr;
  testing_support::AdListener* listener = nullptr;
  testing_support::Journal journal;
};

TEST_F(Simulator, TheCloseButtonEndsTheAdEarlyAndLearnMoreLeavesTheApplication) {
  auto rewarded = sim->createRewardedAd("r");
  showLoaded(*rewarded);
  tap(layout().learnMore);  // a rewarded ad has no such button
  tap(layout().close);
  frames(150);
  // The first tap takes frames 3 and 4 and the second 5 and 6, so the ad closes on the press, not
  // the release. The 150 frames after it add no event.
  EXPECT_EQ(journal.all(), "loaded@1 opening@2 closed@5");

  journal.clear();
  auto interstitial = sim->createInterstitial("i");
  showLoaded(*interstitial);
  tap(layout().card);  // the picture itself does nothing
  tap(layout().learnMore);
  EXPECT_TRUE(sim->fullScreenAdShowing());
  engine->service<engine::Input>().setKey(engine::Key::Escape, true);  // the phone's back button
  frames(1);
  // Clearing the journal does not restart the frame count: 6 + 150 frames have run, so the ad
  // loads on 157. The card tap takes 159 and 160, the press on "Learn more" is 161, and Escape
  // closes the ad on 163.
  EXPECT_EQ(journal.all(), "loaded@157 opening@158 leaving@161 closed@163");
}

TEST_F(Simulator, DrawsTheTestAdWithItsCountdownAndTheBannerStrip) {
  auto banner = sim->createBannerView("featherline-test/interstitial");
  banner->loadAd();
  frames(1);
  testing_support::RecordingDraw2D draw;
  sim->drawOverlay(draw);
  ASSERT_NE(draw.textCall("featherline-test/interstitial"), nullptr);
  // The banner's unit name contains "interstitial", yet the full-screen ad's title must stay away
  // until such an ad is shown.
  EXPECT_EQ(draw.textCall("Test interstitial"), nullptr);
  EXPECT_FLOAT_EQ(draw.calls.front().rect.y, 490);  // the strip along the bottom edge

  auto ad = sim->createInterstitial("featherline/interstitial/tutorial");
  showLoaded(*ad);
  frames(30);
  // Drops the calls of the first drawing, so the checks below see this one alone.
  draw.calls.clear();
  sim->drawOverlay(draw);
  EXPECT_NE(draw.textCall("Test interstitial"), nullptr);
  EXPECT_NE(draw.textCall("featherline/interstitial/tutorial"), nullptr);
  EXPECT_NE(draw.textCall("Closes in 2 s"), nullptr);
  EXPECT_NE(draw.textCall("Learn more"), nullptr);
  // A tap on the banner while the ad covers it goes to the ad.
  journal.clear();
  listener->listen(*banner);
  // This point lies inside the banner strip, which runs from y 490 down to 540.
  tap({480, 515, 1, 1});
  EXPECT_EQ(journal.all(), "");
  frames(120);
  tap({480, 515, 1, 1});
  // The ad opened on frame 3 and 30 more frames ran, so the first tap takes 34 and 35 and the wait
  // 36 to 155. The ad ends by itself during that wait, and the second press reaches the banner on
  // 156.
  EXPECT_EQ(journal.all(), "closed@122 opening@156 leaving@156 closed@156");  // the interstitial's end, then the banner
}

}  // namespace
