// The losing sequence: each loss credits what the run gained since the last credit, across a continue and a
// second loss; the panel, the labels that follow the store, the height freeze, and what is switched off.

#include <gtest/gtest.h>

#include "engine/particle_system.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/graphic.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/losing.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using progress::SavedProgress;

namespace {

class Losing : public ::testing::Test {
 protected:
  Losing() : engine(testing_support::makeHeadlessEngine()), saved(engine->prefs()) {
    engine::Engine::BuildScope scope(*engine);
    engine::GameObject& holder = engine->createObject("RunControl");
    lose = &holder.addComponent<game::losing>();
    panel = &engine->createObject("LosingPanel");
    panel->setActive(false);
    lose->losingPanel = *panel;
    controls = &engine->createObject("Controls");
    track = &engine->createObject("Track");
    lose->unAcitveMe = {*track, *controls};
    engine::GameObject& player = engine->createObject("Player");
    body = &player.addComponent<engine::Rigidbody>();
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionX);
    lose->rb = *body;
    trail = &player.addComponent<engine::ParticleSystem>();
    lose->ps = *trail;
    lose->endMenuScore = engine->createObject("EndScore").addComponent<engine::ui::Text>();
    lose->coinsText = engine->createObject("EndCoins").addComponent<engine::ui::Text>();
    lose->moneyText = engine->createObject("EndMoney").addComponent<engine::ui::Text>();
    saved.setCoinsCost(100);
    saved.setMoneyCost(5);
    saved.setScore(45);
    saved.setRunLost(false);
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }

  std::unique_ptr<engine::Engine> engine;
  SavedProgress saved;
  game::losing* lose = nullptr;
  engine::GameObject *panel = nullptr, *controls = nullptr, *track = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::ParticleSystem* trail = nullptr;
};

TEST_F(Losing, ALossCreditsOnceShowsThePanelAndSwitchesTheRunOff) {
  saved.setCoinsInSingleGame(30);
  saved.setMoneyInSingleGame(3);
  frames(2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(lose->coinsText->text, "30");  // the labels follow the store while the run goes on

  engine::GameObject& doomed = engine->createObject("Trail");
  doomed.setTag("DestroyWhenLosing");
  saved.setRunLost(true);
  frames(5);
  EXPECT_EQ(saved.coinsCost(), 130);
  EXPECT_EQ(saved.moneyCost(), 8);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(lose->endMenuScore->text, "45");
  EXPECT_EQ(lose->moneyText->text, "3");
  EXPECT_FALSE(track->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  // The height is held on top of what the body had: its rotation stays frozen.
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation |
                                     engine::RigidbodyConstraints::FreezePositionX |
                                     engine::RigidbodyConstraints::FreezePositionY);
  EXPECT_FLOAT_EQ(trail->startLifetime, 0.0001f);
  EXPECT_TRUE(engine->findWithTag("DestroyWhenLosing").empty());
  // Objects to remove that appear later go too, while the run stays lost.
  engine->createObject("Late").setTag("DestroyWhenLosing");
  frames(1);
  EXPECT_TRUE(engine->findWithTag("DestroyWhenLosing").empty());
}

TEST_F(Losing, ASecondLossCreditsOnlyWhatCameInAfterTheContinueAndTheLabelsShowTheWholeRun) {
  saved.setCoinsInSingleGame(20);
  saved.setRunLost(true);
  frames(1);
  EXPECT_EQ(saved.coinsCost(), 120);
  saved.setRunLost(false);  // a continue
  track->setActive(true);
  saved.setCoinsInSingleGame(50);  // more coins after the continue
  frames(2);
  EXPECT_TRUE(panel->activeSelf());  // the panel is not hidden by losing itself
  EXPECT_TRUE(track->activeSelf());
  EXPECT_EQ(lose->coinsText->text, "50");
  saved.setRunLost(true);
  frames(3);
  EXPECT_EQ(saved.coinsCost(), 150);
  EXPECT_EQ(lose->coinsText->text, "50");
  EXPECT_FALSE(track->activeSelf());
  saved.doubleRunReward();  // the whole run paid once more; the doubled tally shows at once
  frames(1);
  EXPECT_EQ(lose->coinsText->text, "100");
  EXPECT_EQ(saved.coinsCost(), 200);
}

TEST_F(Losing, AnEmptyListSwitchesNothingOffButStillCreditsAndShowsThePanel) {
  lose->unAcitveMe.clear();
  saved.setCoinsInSingleGame(10);
  saved.setRunLost(true);
  frames(1);
  EXPECT_EQ(saved.coinsCost(), 110);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(track->activeSelf());
  EXPECT_EQ(body->constraints(),
            engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionX);
}

}  // namespace
