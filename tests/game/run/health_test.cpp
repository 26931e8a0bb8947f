// Health, pickups and the time stop.

#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/collider.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/healthScript.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using progress::SavedProgress;

namespace {

using testing_support::kFrame;

// A player with five health steps and a bar template per index, on a canvas.
struct HealthRig {
  HealthRig() : engine(testing_support::makeHeadlessEngine()), saved(engine->prefs()) {
    engine::Engine::BuildScope scope(*engine);
    engine::GameObject& canvas = engine->createObject("Canvas");
    canvas.transform().setPosition({100, 50, 0});
    engine::GameObject& player = engine->createObject("Player");
    player.setTag("Player");
    health = &player.addComponent<game::healthScript>();
    health->canvas = canvas;
    health->health = 5;
    health->tagIt = "enemy";
    for (int i = 0; i < 5; ++i) {
      // The templates' own offset of -10 tells two placements apart: the first bar sits on the
      // canvas at (100, 50), later ones at (100, 40).
      health->healthBar.push_back(engine::makeTemplate(
          "Bar" + std::to_string(i), [](engine::GameObject& bar) { bar.setTag("Heart"); }, {0, -10, 0}));
    }
    auto& sound = player.addComponent<engine::AudioSource>();
    health->coinsAudioPlayer = sound;
    health->coinsAudioClip = std::make_shared<engine::AudioClip>(engine::AudioClip{"coin", 44100, 1, {}});
    health->itemAudioPlayer = sound;
    health->itemAudioClip = std::make_shared<engine::AudioClip>(engine::AudioClip{"item", 44100, 1, {}});
    // Lets the component start, which brings up the first bar, before a test looks at it.
    engine->runFrame(kFrame);
  }

  void hit(const std::string& tag) {
    engine::GameObject& other = engine->createObject("Other");
    other.setTag(tag);
    engine::Collision collision;
    collision.gameObject = &other;
    health->onCollisionEnter(collision);
    engine->destroy(&other);
    engine->runFrame(kFrame);
  }

  // The bars on screen, by name.
  std::vector<std::string> bars() {
    std::vector<std::string> names;
    for (auto* bar : engine->findWithTag("Heart")) names.push_back(bar->name());
    return names;
  }

  // Declared before the store, whose constructor argument is taken from this engine.
  std::unique_ptr<engine::Engine> engine;
  SavedProgress saved;
  game::healthScript* health = nullptr;
};

// The rig is a separate struct so that a test can also build fresh ones inside a loop.
class Health : public ::testing::Test, public HealthRig {};

TEST_F(Health, AFullBarAtStartThenOneStepPerHitUntilTheRunIsLost) {
  EXPECT_EQ(bars(), std::vector<std::string>{"Bar4"});
  engine::GameObject* first = engine->findFirstWithTag("Heart");
  EXPECT_NEAR(glm::distance(first->transform().position(), engine::Vec3(100, 50, 0)), 0.0f, 1e-4f);
  const char* expected[] = {"Bar3", "Bar2", "Bar1", "Bar0"};
  for (const char* bar : expected) {
    // This compares pointers, not text. It is true in the first round alone, so one hit uses
    // "hudood" and the other three the configured "enemy" tag; both cost one step.
    hit(bar == expected[0] ? "hudood" : "enemy");
    EXPECT_EQ(bars(), std::vector<std::string>{bar});
    EXPECT_NE(saved.lose(), "T");
  }
  // Later bars keep the template's own place under the canvas.
  EXPECT_NEAR(glm::distance(engine->findFirstWithTag("Heart")->transform().position(), engine::Vec3(100, 40, 0)),
              0.0f, 1e-4f);
  // The fifth hit takes the index from 0 to -1: no bar is left and the run is marked lost.
  hit("enemy");
  EXPECT_TRUE(bars().empty());
  EXPECT_EQ(saved.lose(), "T");
  EXPECT_EQ(health->healthIndex(), -1);
  hit("Untagged");  // a tag that fits no case does nothing
  EXPECT_EQ(health->healthIndex(), -1);
}

TEST_F(Health, HealthItemsRaiseTheIndexByTwoThenOneThenNothing) {
  struct Case {
    int hitsFirst;
    int indexAfter;
    std::string bar;  // the one bar shown afterwards ("" for none)
  };
  // The index starts at 4 and is not held at -1. Two hits leave 2, and the item gives 4; one hit
  // leaves 3, where just one step fits. Five hits leave -1, so the item gives 1; seven leave -3,
  // so it reaches only -1 and no bar appears.
  const Case cases[] = {{2, 4, "Bar4"}, {1, 4, "Bar4"}, {0, 4, "Bar4"}, {5, 1, "Bar1"}, {7, -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.hitsFirst) + " hits");
    HealthRig fresh;
    for (int i = 0; i < c.hitsFirst; ++i) fresh.hit("enemy");
    // Marks the end of the log, so the line read at this index later is the first one the pickup
    // wrote.
    const auto linesBefore = fresh.engine->log().endIndex();
    fresh.hit("restoreHp1");
    EXPECT_EQ(fresh.health->healthIndex(), c.indexAfter);
    EXPECT_EQ(fresh.bars(), c.bar.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.bar});
    EXPECT_EQ(fresh.engine->log().line(linesBefore), "Im just work finaly");
    if (c.hitsFirst >= 5) {
      EXPECT_EQ(fresh.saved.lose(), "T");  // a health item does not undo a loss
    }
  }
}

TEST_F(Health, CoinsAndMoneyOverwriteTheTalliesWithTheRunsOwnCounts) {
  hit("coin");
  hit("coin");
  hit("Money");
  hit("coin");
  EXPECT_EQ(saved.coinsInSingleGame(), 30);
  EXPECT_EQ(saved.moneyInSingleGame(), 1);
  saved.setCoinsInSingleGame(60);  // as a doubled reward would
  hit("coin");
  EXPECT_EQ(saved.coinsInSingleGame(), 40);
}

// A pickup sounds only while the sound switch is on, as every effect does (a fresh install has it unset: silent).
TEST(HealthSounds, PickupsSoundOnlyWhileTheSoundSwitchIsOn) {
  for (const int soundKey : {1, -1, 0}) {
    SCOPED_TRACE(soundKey);
    HealthRig rig;
    if (soundKey != 0) rig.saved.setSoundKey(soundKey);
    rig.hit("coin");
    rig.hit("Money");
    rig.hit("zawardow");
    const auto played = dynamic_cast<engine::HeadlessAudio&>(rig.engine->service<engine::Audio>()).clipsPlayedOnce();
    EXPECT_EQ(std::count(played.begin(), played.end(), "coin"), soundKey == 1 ? 1 : 0);
    EXPECT_EQ(std::count(played.begin(), played.end(), "item"), soundKey == 1 ? 1 : 0);
  }
}

TEST_F(Health, CanLoseHpOffMakesThePlayerImmuneButPickupsStillWork) {
  health->canLoseHp = false;
  // Six hits would otherwise take the index from 4 to -2 and lose the run.
  for (int i = 0; i < 6; ++i) hit("hudood");
  hit("coin");
  EXPECT_EQ(health->healthIndex(), 4);
  EXPECT_NE(saved.lose(), "T");
  EXPECT_EQ(saved.coinsInSingleGame(), 10);
}

// Scale and physics step shrink together: 0.02 * 0.3 = 0.006, then 0.3 again for 0.0018. The timer
// goes by real time, so it runs out even at scale 0.
TEST_F(Health, AClockSlowsTimeForFourRealSecondsEvenThroughAPause) {
  hit("zawardow");
  EXPECT_TRUE(engine->log().contains(engine::formatNumber(4.0f - static_cast<float>(kFrame))));
  EXPECT_NEAR(engine->time().timeScale(), 0.3, 1e-9);
  EXPECT_NEAR(engine->time().fixedDeltaTime(), 0.006, 1e-9);
  for (int i = 0; i < 60; ++i) engine->runFrame(kFrame);
  hit("zawardow");  // a second clock multiplies again and restarts the four seconds
  EXPECT_NEAR(engine->time().timeScale(), 0.09, 1e-9);
  EXPECT_NEAR(engine->time().fixedDeltaTime(), 0.0018, 1e-9);
  engine->time().setTimeScale(0);  // paused
  int frames = 1;                  // hit() ran one frame of the four seconds
  while (health->timeStopped() && frames < 1000) {
    engine->runFrame(kFrame);
    ++frames;
  }
  // Four seconds at 60 frames each. The first clock had about 179 frames left, so reaching 240
  // shows that the second one restarted the timer.
  EXPECT_NEAR(frames, 240, 1);
  EXPECT_EQ(engine->time().timeScale(), 0.0);  // the pause wins: its resume gives time back
  EXPECT_EQ(engine->time().fixedDeltaTime(), 0.002);
  // A stop that ends while time runs gives normal time back.
  engine->time().setTimeScale(1.0);
  hit("zawardow");
  // With the frame inside the hit this makes 241, one more than the four seconds need.
  for (int i = 0; i < 240; ++i) engine->runFrame(kFrame);
  EXPECT_FALSE(health->timeStopped());
  EXPECT_EQ(engine->time().timeScale(), 1.0);
}

}  // namespace
