// The tutorial gate: seen or not (compared exactly), music switched on at every start, the countdown in game
// time and its log line, Skip, the interstitial that ends it, a failed load, and a second request when the
// countdown ends after a Skip.

#include <gtest/gtest.h>

#include "game/menus/tutorialTimer.hpp"
#include "engine/screen.hpp"
#include "game/progress/saved_progress.hpp"
#include "support/menu_fixture.hpp"

namespace {

using progress::SavedProgress;

class Tutorial : public testing_support::MenuTest {
 protected:
  Tutorial() : saved(engine->prefs()) {}
  game::tutorialTimer& start() {
    game::tutorialTimer& gate = build<game::tutorialTimer>("Tutorial");
    frames(1);
    return gate;
  }
  SavedProgress saved;
};

TEST_F(Tutorial, APlayerWhoHasSeenItGoesOnAtOnceAndMusicIsSwitchedOnEveryTime) {
  const struct {
    const char* seen;
    int musicBefore;
    const char* sceneAfter;
  } cases[] = {
      {"True", -1, "startMenu"},
      {"True", 0, "startMenu"},
      {"true", -1, "here"},  // the comparison is exact
      {"", 0, "here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seen);
    engine->loadSceneNow("here");
    engine->prefs().setString("Has Seen Tutorial", c.seen);
    saved.setMusicKey(c.musicBefore);
    engine->service<engine::Screen>().setOrientation(engine::Orientation::LandscapeLeft);
    start();
    EXPECT_EQ(engine->sceneName(), c.sceneAfter);
    EXPECT_EQ(saved.musicKey(), 1);
    EXPECT_EQ(engine->service<engine::Screen>().orientation(), engine::Orientation::Portrait);
    EXPECT_EQ(ads().applicationId(), "featherline-app~0001");
  }
}

TEST_F(Tutorial, FifteenSecondsThenTheInterstitialThenTheMenu) {
  start();
  EXPECT_NE(newLines().find("14.983334"), std::string::npos);  // the time left, every frame
  frames(896);
  EXPECT_FALSE(saved.hasSeenTutorial());
  EXPECT_EQ(ads().adCount(), 0u);
  frames(4);  // 15 s of game time, within the rounding of 900 float steps
  EXPECT_TRUE(saved.hasSeenTutorial());
  EXPECT_EQ(ads().adCount(), 1u);
  skipLog();
  seconds(0.5);
  EXPECT_TRUE(ads().fullScreenAdShowing());
  EXPECT_EQ(engine->sceneName(), "here");
  seconds(2);
  EXPECT_EQ(engine->sceneName(), "startMenu");
  const std::string lines = newLines();
  for (const char* line : {"HandleAdLoaded event received", "HandleAdOpened event received",
                           "HandleAdClosed event received"}) {
    EXPECT_NE(lines.find(line), std::string::npos) << line;
  }
  EXPECT_LT(lines.find("HandleAdLoaded"), lines.find("HandleAdOpened"));
  EXPECT_LT(lines.find("HandleAdOpened"), lines.find("HandleAdClosed"));
  EXPECT_NE(lines.find("-0.5"), std::string::npos);  // the countdown goes on below 0 while the ad plays
}

TEST_F(Tutorial, SkipWorksAtTimeScaleZeroAndAFailedLoadOpensTheMenuAtOnce) {
  ads().setLoadRule("*", {0.0, "No fill", 0.2});
  game::tutorialTimer& gate = start();
  engine->time().setTimeScale(0);
  skipLog();
  frames(1);
  EXPECT_EQ(newLines(), "14.983334");  // the countdown stands still
  gate.Skip();
  EXPECT_TRUE(saved.hasSeenTutorial());
  seconds(0.2);
  EXPECT_EQ(engine->sceneName(), "startMenu");
  EXPECT_NE(newLines().find("HandleFailedToReceiveAd event received with message: No fill"), std::string::npos);
}

TEST_F(Tutorial, EachSkipAndTheEndOfTheCountdownRequestOneMoreInterstitialAndTheLatestIsShown) {
  ads().setLoadRule("*", {1.0, "", 20.0});  // slow ads for the Skips
  game::tutorialTimer& gate = start();
  seconds(5);
  gate.Skip();
  gate.Skip();
  EXPECT_EQ(ads().adCount(), 2u);
  ads().setLoadRule("*", {});
  seconds(10);  // the countdown ends while the Skips' ads still load, and asks for one more
  EXPECT_EQ(ads().adCount(), 3u);
  seconds(0.6);
  EXPECT_TRUE(ads().fullScreenAdShowing());
  seconds(2);
  EXPECT_EQ(engine->sceneName(), "startMenu");
  // The Skips' ads load after the tutorial is gone: their events are dropped and nothing shows them.
  skipLog();
  seconds(10);
  EXPECT_FALSE(ads().fullScreenAdShowing());
  EXPECT_EQ(newLines().find("HandleAdLoaded"), std::string::npos);
}

}  // namespace
