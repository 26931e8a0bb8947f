// The continue offer: its countdown in game time, the ad that stops it and what a failure, an early close or
// the reward does, the decline, and ad events that come after the offer is gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/keepPlayingScript.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/graphic.hpp"
#include "game/progress/saved_progress.hpp"
#include "support/ad_listener.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace {

using engine::RigidbodyConstraints;
using engine::ScriptedAds;
using ViewAction = engine::AdService::ViewPlan::Action;

using testing_support::kFrame;

// An offer after a loss, with everything it is wired to.
struct OfferScene {
  OfferScene() : engine(testing_support::makeHeadlessEngine()), saved(engine->prefs()) {
    build();
    saved.setRunLost(true);
    frames(1);  // the offer has started, as it has by the time a player can press its buttons
  }
  void build() {
    engine::Engine::BuildScope scope(*engine);
    offerObject = &engine->createObject("ContinueOffer");
    offer = &offerObject->addComponent<game::keepPlayingScript>();
    label = &engine->createObject("Countdown", offerObject).addComponent<engine::ui::Text>();
    label->text = "5";
    notice = &engine->createObject("ContinueFailed", offerObject);
    notice->setActive(false);
    endMenu = &engine->createObject("LosingPanel");
    endMenu->setActive(false);
    ready = &engine->createObject("ReadyCountdown");
    ready->setActive(false);
    player = &engine->createObject("Player");
    player->transform().setPosition({3, 4, 120});
    body = &player->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX);
    track = &engine->createObject("Track");
    track->setActive(false);
    controls = &engine->createObject("Controls");
    controls->setActive(false);

    offer->timerText = *label;
    offer->destroyMe = *offerObject;
    offer->ActiveMe = *endMenu;
    offer->areYourReady = *ready;
    offer->gimmeAPose = *player;
    offer->activeUs = {*track, *controls};
    offer->unFreezeMyPose = *body;
    offer->activeMeOnAdFaild = *notice;
  }
  ScriptedAds& ads() { return testing_support::scriptedAds(*engine); }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  // Frames until the offer counts again, at most `limit`.
  void untilCounting(int limit = 600) {
    for (int i = 0; i < limit && !offer->counting(); ++i) engine->runFrame(kFrame);
    ASSERT_TRUE(offer->counting());
  }
  std::vector<std::string> adLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : engine->log().lines()) {
      if (line.rfind("HandleRewardedAd", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<engine::Engine> engine;
  progress::SavedProgress saved;
  game::keepPlayingScript* offer = nullptr;
  engine::ui::Text* label = nullptr;
  engine::GameObject *offerObject = nullptr, *notice = nullptr, *endMenu = nullptr, *ready = nullptr;
  engine::GameObject *player = nullptr, *track = nullptr, *controls = nullptr;
  engine::Rigidbody* body = nullptr;
};

class ContinueOffer : public ::testing::Test, public OfferScene {};

TEST_F(ContinueOffer, CountsFiveSecondsOfGameTimeAndOneMoreAtZeroThenGivesWay) {
  struct Step {
    double timeScale;
    int frames;  // since the previous step
    const char* label;
    bool offerLeft;
  };
  const Step steps[] = {
      {1, 20, "5", true},   {1, 80, "3", true},    {1, 190, "0", true},  // 0.17 s left
      {1, 40, "0", true},                                                 // -0.5 s: the last second at "0"
      {0.5, 50, "0", true},                                               // a slowed game slows the offer
      {1, 10, "", false},
  };
  engine::Handle<engine::GameObject> offerHandle(offerObject);
  int frame = 0;
  for (const Step& step : steps) {
    engine->time().setTimeScale(step.timeScale);
    frames(step.frames);
    frame += step.frames;
    EXPECT_EQ(static_cast<bool>(offerHandle), step.offerLeft) << "frame " << frame;
    if (offerHandle) {
      EXPECT_EQ(label->text, step.label) << "frame " << frame;  // the label goes with the offer
    }
    EXPECT_EQ(endMenu->activeSelf(), !step.offerLeft) << "frame " << frame;
  }
  EXPECT_TRUE(adLines().empty());
}

TEST_F(ContinueOffer, TheCountdownWaitsForTheAdAndGoesOnFromWhereItStoodWhenNoContinueComes) {
  struct Case {
    const char* name;
    ScriptedAds::LoadRule load;
    engine::AdService::ViewPlan view;
    bool notice;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"the load fails", {0.0, "Offline", 0.5}, {}, true,
       {"HandleRewardedAdFailedToLoad event received with message: Offline"}},
      {"the show fails", {}, {ViewAction::Fail, 0, "Broken"}, true,
       {"HandleRewardedAdLoaded event received", "HandleRewardedAdFailedToShow event received with message: Broken"}},
      {"the viewer closes it early", {}, {ViewAction::Close, 2, ""}, false,
       {"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
        "HandleRewardedAdClosed event received"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfferScene fresh;  // a new offer for each case
    fresh.ads().setLoadRule("*", c.load);
    fresh.ads().setViewRule("*", c.view);
    fresh.frames(107);  // 3.2 s left
    const float left = fresh.offer->secondsLeft();
    EXPECT_NEAR(left, 3.2f, 1e-3f);
    fresh.offer->ShowAd();
    fresh.frames(20);
    EXPECT_EQ(fresh.offer->secondsLeft(), left);  // standing still while the ad is on its way
    fresh.untilCounting();
    const float resumed = fresh.offer->secondsLeft();  // counting again from the frame the outcome came in
    EXPECT_NEAR(resumed, left - kFrame, 1e-4);
    EXPECT_EQ(fresh.label->text, "3");
    EXPECT_EQ(fresh.notice->activeSelf(), c.notice);
    EXPECT_EQ(fresh.adLines(), c.lines);
    fresh.frames(60);
    EXPECT_NEAR(fresh.offer->secondsLeft(), resumed - 1.0f, 1e-3f);
    EXPECT_TRUE(fresh.saved.runLost());
    EXPECT_FALSE(fresh.ready->activeSelf());
  }
}

TEST_F(ContinueOffer, AWatchedAdContinuesTheRunAfterAFailedOne) {
  ads().setLoadRule("*", {0.0, "Offline", 0.5});
  frames(30);
  offer->ShowAd();
  untilCounting();
  ASSERT_TRUE(notice->activeSelf());
  ads().setLoadRule("*", {});
  offer->ShowAd();  // the watch button may be pressed again after a failure
  frames(200);      // 0.5 s to load, 2 s to watch

  EXPECT_FALSE(notice->activeSelf());
  const engine::Vec3 at = player->transform().position();
  EXPECT_EQ(at, engine::Vec3(0, 0, 120));
  EXPECT_TRUE(track->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_FALSE(saved.runLost());
  EXPECT_EQ(saved.lose(), "F");
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotationX);  // only the height freeze goes
  EXPECT_FALSE(offerObject->activeSelf());
  EXPECT_FALSE(offerObject->destroyed());
  EXPECT_TRUE(ready->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 0.0);
  EXPECT_FALSE(endMenu->activeSelf());
  const std::vector<std::string> expected = {
      "HandleRewardedAdFailedToLoad event received with message: Offline",
      "HandleRewardedAdLoaded event received",
      "HandleRewardedAdOpening event received",
      "HandleRewardedAdRewarded event received for 1 Reward",
      "HandleRewardedAdClosed event received",
  };
  EXPECT_EQ(adLines(), expected);
}

TEST_F(ContinueOffer, ASecondTapWhileTheAdIsOnItsWayBringsNoSecondAd) {
  offer->ShowAd();
  frames(1);
  offer->ShowAd();
  frames(300);
  size_t rewards = 0;
  for (const std::string& line : adLines()) rewards += line.rfind("HandleRewardedAdRewarded", 0) == 0;
  EXPECT_EQ(rewards, 1u);
  EXPECT_EQ(adLines().size(), 4u) << testing::PrintToString(adLines());  // no failure to show
}

TEST_F(ContinueOffer, ASecondContinueFreezesTimeBehindTheReadyCountdownAgain) {
  offer->ShowAd();
  frames(200);
  ASSERT_EQ(engine->time().timeScale(), 0.0);
  // The countdown ends as the run scene's does: time runs and the countdown switches itself off.
  engine->time().setTimeScale(1.0);
  ready->setActive(false);
  frames(1);
  // A second loss (it holds the height again) shows the offer again; its ad continues the run behind the
  // countdown once more.
  saved.setRunLost(true);
  body->setConstraints(body->constraints() | RigidbodyConstraints::FreezePositionY);
  offerObject->setActive(true);
  offer->ShowAd();
  frames(200);
  EXPECT_FALSE(saved.runLost());
  EXPECT_TRUE(ready->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 0.0);
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotationX);
}

TEST_F(ContinueOffer, NoThanksShowsTheRestOfThePanelAndRemovesTheOffer) {
  frames(10);
  engine::Handle<engine::GameObject> offerHandle(offerObject);
  offer->NoThanks();
  frames(1);
  EXPECT_FALSE(offerHandle);
  EXPECT_TRUE(endMenu->activeSelf());
  EXPECT_TRUE(saved.runLost());
}

TEST_F(ContinueOffer, AdEventsThatArriveAfterTheOfferIsGoneAreDropped) {
  offer->ShowAd();
  frames(10);
  offer->NoThanks();  // declined while its ad loads
  frames(300);
  EXPECT_TRUE(adLines().empty());
  EXPECT_TRUE(saved.runLost());
  EXPECT_EQ(engine->time().timeScale(), 1.0);
  EXPECT_FALSE(track->activeSelf());
}

}  // namespace
