// The phones panel (which run each button loads, the ad path on the draw of 1, the pressed look), the mode
// panel and its banner draw, the start-menu counter in real time, the one-in-six animation and the switch.

#include <gtest/gtest.h>

#include "game/menus/chooseMode.hpp"
#include "game/menus/hideOneShowOne.hpp"
#include "game/menus/movememingTraingle.hpp"
#include "game/menus/phoneAnimScript.hpp"
#include "game/menus/startingThings.hpp"
#include "engine/animator.hpp"
#include "engine/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "game/progress/saved_progress.hpp"
#include "support/menu_fixture.hpp"

namespace {

// The first seed whose first draw in [0, max) is (or is not) `value`.
uint64_t seedDrawing(int max, int value, bool equal = true) {
  // The search has no upper bound, so the value must be reachable: with equal true it has to lie
  // in [0, max), or the loop never ends. Each seed gets a fresh generator because only its first
  // draw counts; a caller must therefore reseed right before the call under test, with no other
  // draw in between.
  for (uint64_t seed = 1;; ++seed) {
    engine::Random random(seed);
    if ((random.range(0, max) == value) == equal) return seed;
  }
}

class Phones : public testing_support::MenuTest {
 protected:
  game::phoneAnimScript& panel(bool isPlayButton) {
    return build<game::phoneAnimScript>("MenuControl", [&](game::phoneAnimScript& p) {
      p.isPlayButton = isPlayButton;
      p.thePhonesPanel = engine->createObject("PhonesPanel");
      p.thePhonesPanel->setActive(false);
      for (const char* name : {"Portrait", "Landscape"}) {
        engine::GameObject& button = engine->createObject(name, p.thePhonesPanel.get());
        engine->createObject("Face", &button).addComponent<engine::ui::Shadow>();
        // The Down and Up objects serve as position markers: the pressed look moves the button to
        // the height of one or the other, -8 or 0, which the assertions read back.
        engine::GameObject& down = engine->createObject(std::string(name) + "Down", p.thePhonesPanel.get());
        down.transform().setPosition({0, -8, 0});
        engine::GameObject& up = engine->createObject(std::string(name) + "Up", p.thePhonesPanel.get());
        up.transform().setPosition({0, 0, 0});
        (std::string(name) == "Portrait" ? p.portaitButton : p.landscapeButton) = button;
        (std::string(name) == "Portrait" ? p.downPortaitButton : p.downlandscapeButton) = down;
        (std::string(name) == "Portrait" ? p.upPortaitButton : p.uplandscapeButton) = up;
      }
    });
  }
};

// An ad shows only when three things hold together: the component is a play button, the draw from
// 0 to 2 gives 1, and the interstitial has finished loading. In the other cases the run loads on
// the next frame.
TEST_F(Phones, EachButtonLoadsItsRunAndTheAdDrawShowsTheInterstitialFirst) {
  enum class Button { Portrait, Landscape };
  const struct {
    const char* name;
    bool isPlayButton;
    Button button;
    bool drawOne;
    bool adReady;
    const char* scene;
    bool adShown;
  } cases[] = {
      {"portrait, no ad draw", true, Button::Portrait, false, true, "thirdMode", false},
      {"portrait, ad draw, ad ready", true, Button::Portrait, true, true, "thirdMode", true},
      {"portrait, ad draw, ad still loading", true, Button::Portrait, true, false, "thirdMode", false},
      {"landscape, no ad draw", true, Button::Landscape, false, true, "secondMode", false},
      {"landscape, ad draw", true, Button::Landscape, true, true, "secondMode", true},
      {"not a play button: no draw", false, Button::Portrait, true, true, "thirdMode", false},
      {"not a play button, landscape", false, Button::Landscape, true, true, "secondMode", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine->loadSceneNow("here");
    // The slow rule must be in place before the panel is built, because the request goes out at
    // its start. Its 5 s load is still running after the 0.6 s wait below, while a default one has
    // finished.
    if (!c.adReady) ads().setLoadRule("*", {1.0, "", 5.0});
    game::phoneAnimScript& phones = panel(c.isPlayButton);
    seconds(0.6);
    ads().setLoadRule("*", {});
    // Reseeding comes last before the press, so that the press makes the first draw. With drawOne
    // false, seedDrawing picks a seed whose first draw is 0 or 2.
    engine->random().reseed(seedDrawing(3, 1, c.drawOne));
    c.button == Button::Portrait ? phones.portaitMode() : phones.landscapeMode();
    if (c.isPlayButton) {
      EXPECT_EQ(phones.lastDraw() == 1, c.drawOne);
    }
    EXPECT_EQ(ads().fullScreenAdShowing(), c.adShown);
    frames(1);
    if (c.adShown) {
      // The ad plays over the menu; the run loads when it closes, so none of it plays unseen.
      EXPECT_EQ(engine->sceneName(), "here");
      skipLog();
      seconds(2);
      EXPECT_NE(newLines().find("HandleAdClosed event received"), std::string::npos);
    }
    EXPECT_EQ(engine->sceneName(), c.scene);
    // Six more seconds outlast the 5 s slow load: an ad that arrives late must neither show over
    // the run nor change the scene.
    seconds(6);
    EXPECT_EQ(engine->sceneName(), c.scene);
    EXPECT_FALSE(ads().fullScreenAdShowing());
  }
}

// The ad loads and the draw picks it, but showing it fails. There is no ad on screen whose closing
// could start the run, so the failure itself has to lead to the scene within two frames.
TEST_F(Phones, AnAdThatCannotShowStillLeadsToTheChosenRun) {
  ads().setViewRule("*", {engine::AdService::ViewPlan::Action::Fail, 2.0, "Renderer lost"});
  game::phoneAnimScript& phones = panel(true);
  seconds(0.6);
  engine->random().reseed(seedDrawing(3, 1));
  phones.portaitMode();
  frames(2);
  EXPECT_EQ(engine->sceneName(), "thirdMode");
}

TEST_F(Phones, AtStartTheScreenTurnsUprightAndTheInterstitialLoadsWithoutHandlers) {
  engine->service<engine::Screen>().setOrientation(engine::Orientation::LandscapeLeft);
  panel(true);
  frames(1);
  EXPECT_EQ(engine->service<engine::Screen>().orientation(), engine::Orientation::Portrait);
  skipLog();
  // One second is longer than this ad needs to load, so the empty log below means that no handler
  // is attached, not that nothing has happened yet.
  seconds(1);
  EXPECT_EQ(ads().adCount(), 1u);
  EXPECT_EQ(newLines(), "");  // loaded, but nobody listens yet
  EXPECT_FALSE(ads().fullScreenAdShowing());
}

TEST_F(Phones, ThePanelOpensAndClosesAndTheButtonsSinkWhilePressed) {
  game::phoneAnimScript& phones = panel(true);
  frames(1);
  phones.showPanel();
  EXPECT_TRUE(phones.thePhonesPanel->activeSelf());
  engine::ui::Shadow* shadow = phones.portaitButton->getComponentInChildren<engine::ui::Shadow>(true);
  phones.portaitButtonDownEffect();
  EXPECT_FLOAT_EQ(phones.portaitButton->transform().position().y, -8);
  EXPECT_FALSE(shadow->enabled());
  phones.portaitButtonUpEffect();
  EXPECT_FLOAT_EQ(phones.portaitButton->transform().position().y, 0);
  EXPECT_TRUE(shadow->enabled());
  phones.landscapeButtonDownEffect();
  EXPECT_FLOAT_EQ(phones.landscapeButton->transform().position().y, -8);
  EXPECT_FALSE(phones.landscapeButton->getComponentInChildren<engine::ui::Shadow>(true)->enabled());
  phones.hidePanel();
  EXPECT_FALSE(phones.thePhonesPanel->activeSelf());
}

class Modes : public testing_support::MenuTest {};

TEST_F(Modes, ThePanelAlwaysShowsAndTheBannerComesOnTheDrawOfOne) {
  engine::GameObject& modesPanel = engine->createObject("ModesPanel");
  game::chooseMode& modes = build<game::chooseMode>("Modes", [&](game::chooseMode& m) { m.modesPanel = modesPanel; });
  frames(1);
  EXPECT_EQ(ads().applicationId(), "featherline-app~0001");
  // The order of the two passes matters: the scene is not reloaded between them, so a banner from
  // the draw of 1 could still be up when the other pass expects none.
  for (bool drawOne : {false, true}) {
    SCOPED_TRACE(drawOne);
    modesPanel.setActive(false);
    engine->random().reseed(seedDrawing(15, 1, drawOne));
    modes.ShowModePanel();
    EXPECT_TRUE(modesPanel.activeSelf());
    seconds(0.6);
    EXPECT_EQ(ads().displayedBanner() != nullptr, drawOne);
  }
  EXPECT_EQ(ads().displayedBanner()->adUnitId(), "featherline-test/interstitial");
  // Fourteen draws in fifteen take no banner.
  engine->random().reseed(3);
  int banners = 0;
  for (int i = 0; i < 1500; ++i) {
    modes.ShowModePanel();
    banners += modes.lastDraw() == 1 ? 1 : 0;
  }
  // 1500 draws at one in fifteen give 100 on average with a standard deviation near 10, so the
  // margin of 30 is about three deviations. The fixed seed keeps the count the same on every run.
  EXPECT_NEAR(banners, 100, 30);
}

class MenuBits : public testing_support::MenuTest {};

// Only whole hundreds count: 99.5 s leaves 80, 100.5 s gives 70, 250 s holds two of them and gives
// 60, and 401 s holds four and gives 40.
TEST_F(MenuBits, TheCounterFallsByTenEveryHundredRealSecondsFromEighty) {
  const struct {
    double seconds;
    int value;
  } cases[] = {{0.1, 80}, {99.5, 80}, {100.5, 70}, {250, 60}, {401, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    engine->loadSceneNow("here");
    // The stored 5 matches no expected value, so reading 80 after 0.1 s proves that the start
    // overwrites what was saved.
    progress::SavedProgress(engine->prefs()).setRlAnimPossible(5);
    build<game::startingThings>("Counter");
    engine->time().setTimeScale(0);  // real time counts, not game time
    seconds(c.seconds);
    EXPECT_EQ(progress::SavedProgress(engine->prefs()).rlAnimPossible(), c.value);
  }
}

TEST_F(MenuBits, TheTriangleAnimatesInOneLoadOutOfSix) {
  int animated = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    engine->loadSceneNow("here");
    // Seeding before the build makes the component's draw the first one. A second generator with
    // the same seed then predicts the result below: the animator stays on only when the first draw
    // from 0 to 5 is 5.
    engine->random().reseed(seed);
    engine::Animator& animator = build<engine::Animator>("Triangle");
    animator.gameObject().addComponent<game::movememingTraingle>();
    frames(1);
    EXPECT_EQ(animator.enabled(), engine::Random(seed).range(0, 6) == 5) << seed;
    animated += animator.enabled() ? 1 : 0;
  }
  // Sixty seeds at one in six give about 10, so these wide bounds catch only a draw that animates
  // far too often or too seldom.
  EXPECT_GT(animated, 3);
  EXPECT_LT(animated, 20);
}

TEST_F(MenuBits, TheSwitchShowsOneObjectAndHidesTheOther) {
  engine::GameObject& regular = engine->createObject("Regular");
  engine::GameObject& other = engine->createObject("Other");
  auto& flip = build<game::hideOneShowOne>("Switch", [&](game::hideOneShowOne& h) {
    h.regularObject = regular;
    h.unRegularObject = other;
  });
  flip.showUnRegularCase();
  EXPECT_FALSE(regular.activeSelf());
  EXPECT_TRUE(other.activeSelf());
  flip.showRegularCase();
  EXPECT_TRUE(regular.activeSelf());
  EXPECT_FALSE(other.activeSelf());
}

}  // namespace
