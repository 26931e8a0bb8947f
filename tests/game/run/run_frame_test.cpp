// The components that frame a run: start, crediting, restart, home, pause, the ready countdown.

#include <gtest/gtest.h>

#include "engine/screen.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/VOIDSTART.hpp"
#include "game/run/homeButtonScript.hpp"
#include "game/run/justGiveItSomeMoneyCoins.hpp"
#include "game/run/losingButtons.hpp"
#include "game/run/pauseScript.hpp"
#include "game/run/startingTheGameThingsss.hpp"
#include "game/run/uReadyScript.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using progress::SavedProgress;

namespace {

using testing_support::kFrame;

// Checks the components that begin, pause, leave and restart a run, through what they leave in the
// saved progress, the time scale and the current scene. The fixture's SavedProgress works on the
// same prefs as the engine's components, so a test presets values, adds a component and reads the
// result from the same store. Start work needs a frame to happen, while button handlers are called
// directly and act at once, except for scene loads.
class RunFrame : public ::testing::Test {
 protected:
  RunFrame() : engine(testing_support::makeHeadlessEngine()), saved(engine->prefs()) {
    // Both scenes that the buttons load are registered under the names they ask for, each with a
    // single object.
    engine->scenes().add("startMenu", [](engine::Engine& e) { e.createObject("Menu"); });
    engine->scenes().add("thirdMode", [](engine::Engine& e) { e.createObject("Run"); });
  }
  template <class T>
  T& add(const char* name = "Holder") {
    // Each call makes a new object, so a test can add the same component twice and get a second
    // start.
    return engine->createObject(name).addComponent<T>();
  }
  std::unique_ptr<engine::Engine> engine;
  SavedProgress saved;
};

TEST_F(RunFrame, VoidStartClearsTheRunAndTurnsTheScreen) {
  saved.setCoinsInSingleGame(70);
  saved.setMoneyInSingleGame(2);
  // Crediting first makes the credited counts 70 and 2, so the zeros expected below can come from
  // nothing but the start.
  saved.creditTalliesToBalances();  // an earlier run, credited
  saved.setRunLost(true);
  saved.setScore(45);
  // The flag is set after the component is added but before the first frame, which is when it is
  // read.
  add<game::VOIDSTART>().isPortait = true;
  engine->runFrame(kFrame);
  EXPECT_EQ(saved.coinsInSingleGame(), 0);
  EXPECT_EQ(saved.moneyInSingleGame(), 0);
  EXPECT_EQ(saved.coinsCreditedInSingleGame(), 0);  // nothing of the new run is credited yet
  EXPECT_EQ(saved.moneyCreditedInSingleGame(), 0);
  EXPECT_EQ(saved.lose(), "F");
  EXPECT_EQ(saved.score(), 45);  // the score key is kept until the first road trigger
  auto& screen = engine->service<engine::Screen>();
  EXPECT_EQ(screen.orientation(), engine::Orientation::Portrait);
  add<game::VOIDSTART>().isPortait = false;
  engine->runFrame(kFrame);
  EXPECT_EQ(screen.orientation(), engine::Orientation::LandscapeLeft);
}

TEST_F(RunFrame, HomeCreditsWhatIsNewRestoresTimeAndLoadsTheMenu) {
  saved.setCoinsCost(100);
  saved.setMoneyCost(1);
  saved.setCoinsInSingleGame(30);
  saved.setMoneyInSingleGame(3);
  auto& home = add<game::homeButtonScript>();
  // Home can be pressed while the game is paused, so the scale starts at 0 and must be back at 1
  // for the menu.
  engine->time().setTimeScale(0);
  home.backToHome();
  EXPECT_EQ(engine->time().timeScale(), 1.0);
  EXPECT_EQ(engine->time().fixedDeltaTime(), 0.002);
  // 100 + 30 coins and 1 + 3 money. Nothing was credited before, so the whole tallies are new.
  EXPECT_EQ(saved.coinsCost(), 130);
  EXPECT_EQ(saved.moneyCost(), 4);
  EXPECT_EQ(saved.coinsInSingleGame(), 30);  // the tallies stay, credited
  // The credited count now equals the tally, so a later credit of the same run would add nothing.
  EXPECT_EQ(saved.coinsCreditedInSingleGame(), 30);
  EXPECT_EQ(engine->sceneName(), "");  // the load waits for the end of the frame
  engine->runFrame(kFrame);
  EXPECT_EQ(engine->sceneName(), "startMenu");
}

TEST_F(RunFrame, CreditingAndClearingAtStart) {
  saved.setCoinsCost(5);
  saved.setCoinsInSingleGame(20);
  saved.setMoneyInSingleGame(2);
  add<game::justGiveItSomeMoneyCoins>();
  engine->runFrame(kFrame);
  EXPECT_EQ(saved.coinsCost(), 25);
  EXPECT_EQ(saved.moneyCost(), 2);
  // Added after the crediting frame on purpose: clearing first would lose the 20 coins before they
  // reached the balance.
  add<game::startingTheGameThingsss>();
  engine->runFrame(kFrame);
  EXPECT_EQ(saved.coinsInSingleGame(), 0);
  EXPECT_EQ(saved.moneyInSingleGame(), 0);
  // The credited count has to be cleared along with the tally; left at 20, it would make the first
  // 20 coins of the next run look already paid.
  EXPECT_EQ(saved.coinsCreditedInSingleGame(), 0);
  EXPECT_EQ(saved.coinsCost(), 25);  // one credit per start, not per frame
}

TEST_F(RunFrame, RestartLoadsTheNamedSceneAndWritesNothing) {
  saved.setCoinsInSingleGame(40);
  auto& buttons = add<game::losingButtons>();
  buttons.sceneToReload = "thirdMode";
  buttons.RestartButton();
  engine->runFrame(kFrame);
  EXPECT_EQ(engine->sceneName(), "thirdMode");
  // The 40 coins stay uncredited: restarting pays nothing, which is left to the losing sequence.
  EXPECT_EQ(saved.coinsCost(), 0);
  EXPECT_EQ(saved.coinsInSingleGame(), 40);
}

TEST_F(RunFrame, PauseAndResumeSwapTheMenuAndTheButton) {
  auto& pause = add<game::pauseScript>();
  engine::GameObject& menu = engine->createObject("PauseMenu");
  engine::GameObject& button = engine->createObject("PauseButton");
  menu.setActive(false);
  pause.pauseMenu = menu;
  pause.pauseButton = button;
  engine->time().setTimeScale(0.3);  // during a time stop
  pause.Pause();
  EXPECT_EQ(engine->time().timeScale(), 0.0);
  EXPECT_TRUE(menu.activeSelf());
  EXPECT_FALSE(button.activeSelf());
  pause.Resume();
  EXPECT_EQ(engine->time().timeScale(), 1.0);  // a resume ends the slow motion too
  EXPECT_FALSE(menu.activeSelf());
  EXPECT_TRUE(button.activeSelf());
  // The scale is 1 after the resume, so the 0 below shows that this call still stops time without
  // a menu to show.
  pause.pauseMenu.reset();
  pause.Pause();  // a missing reference is skipped
  EXPECT_EQ(engine->time().timeScale(), 0.0);
}

TEST_F(RunFrame, TheReadyCountdownEndRestartsTimeAndSwitchesItselfOffForTheNextContinue) {
  auto& ready = add<game::uReadyScript>("Ready");
  // The component gets its own object as the one to switch off.
  ready.me = ready.gameObject();
  engine->time().setTimeScale(0);
  ready.theWorld();
  EXPECT_EQ(engine->time().timeScale(), 1.0);
  engine->runFrame(kFrame);
  // The object must still exist, merely inactive, so that the next continue can show it again.
  // This is an assertion because the next line uses a reference into it.
  ASSERT_EQ(engine->objects().size(), 1u);
  EXPECT_FALSE(ready.gameObject().activeSelf());
}

}  // namespace
