// The accessibility settings through the real scenes: what the panel saves
// survives a restart (real SQLite in a temporary folder) and the next menu and
// run are built after it, and at the largest size every canvas keeps its
// buttons whole on the screen, apart from each other, and its labels on the
// screen, in both orientations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/object_lookup.hpp"
#include "backends/sqlite/sqlite_prefs.hpp"
#include "engine/animator.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/HitFeedback.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"
#include "support/layout_checks.hpp"
#include "support/temp_dir.hpp"

namespace {

struct Game {
  explicit Game(const testing_support::TempDir *dir = nullptr) {
    if (dir) engine::attachSqlitePrefs(engine->prefs(), dir->path().string(), nullptr);
    scenes::registerScenes(engine->scenes());
  }
  engine::GameObject &find(const std::string &query) {
    std::string error;
    engine::GameObject *found = app::findOneObject(*engine, query, error);
    if (!found) ADD_FAILURE() << error;
    return found ? *found : *engine->objects().front();
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  void load(const char *scene) {
    ASSERT_TRUE(engine->loadSceneNow(scene));
    frames(2);
  }
  void press(const std::string &query) {
    auto &ui = engine->service<engine::ui::UiSystem>();
    ui.scriptDown(*find(query).getComponent<engine::ui::Button>());
    ui.scriptUp(*find(query).getComponent<engine::ui::Button>(), 1);
    frames(2);
  }
  std::string text(const std::string &query) { return find(query).getComponent<engine::ui::Text>()->text; }
  float zoom() { return find("Canvas").getComponent<engine::ui::Canvas>()->zoom; }

  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
};

TEST(Accessibility, TheSettingsSurviveARestartAndTheNextMenuAndRunFollowThem) {
  testing_support::TempDir dir;
  {
    Game game(&dir);
    game.load("startMenu");
    EXPECT_FLOAT_EQ(game.zoom(), 1.0f);  // a save of before reads 100 %
    game.press("SettingsButton");
    game.press("AccessibilityButton");
    game.press("TextSizeButton");
    game.press("TextSizeButton");
    EXPECT_FLOAT_EQ(game.zoom(), 1.5f);  // the menu takes a new size at once
    game.press("ReduceMotionButton");
    game.press("LeftHandedButton");
    EXPECT_EQ(game.text("TextSizeButton/Label"), "150 %");
  }
  Game game(&dir);
  const progress::SavedProgress saved(game.engine->prefs());
  EXPECT_EQ(saved.textSize(), 150);
  EXPECT_TRUE(saved.reduceMotion());
  EXPECT_TRUE(saved.leftHanded());
  game.load("startMenu");
  EXPECT_EQ(game.text("TextSizeButton/Label"), "150 %");
  EXPECT_EQ(game.text("ReduceMotionButton/Label"), "ON");
  EXPECT_EQ(game.text("LeftHandedButton/Label"), "ON");
  EXPECT_FLOAT_EQ(game.zoom(), 1.5f);

  game.load("secondMode");
  EXPECT_FLOAT_EQ(game.zoom(), 1.5f);
  EXPECT_LT(game.find("FlyButton").transform().position().x, game.find("TurboButton").transform().position().x);
  // Reduced motion: the hit keeps its sound but neither flashes, shakes nor
  // blinks.
  auto *hit = game.find("Player").getComponent<game::HitFeedback>();
  ASSERT_TRUE(hit);
  EXPECT_FALSE(hit->flash);
  EXPECT_FALSE(hit->cameraShake);
  EXPECT_EQ(hit->blinkSeconds, 0.0f);
  EXPECT_TRUE(hit->sound);
}

TEST(Accessibility, SavedValuesOutsideTheSizesReadAsTheNormalSize) {
  Game game;
  progress::SavedProgress saved(game.engine->prefs());
  for (int32_t stored : {0, 99, 124, 200, -150}) {
    game.engine->prefs().setInt("textSizeKey", stored);
    EXPECT_EQ(saved.textSize(), 100) << stored;
  }
  saved.setTextSize(175);
  EXPECT_EQ(game.engine->prefs().getInt("textSizeKey"), 100);
  for (int32_t stored : {0, -1, 2}) {
    game.engine->prefs().setInt("reduceMotionKey", stored);
    game.engine->prefs().setInt("leftHandedKey", stored);
    EXPECT_FALSE(saved.reduceMotion()) << stored;
    EXPECT_FALSE(saved.leftHanded()) << stored;
  }
}

TEST(Accessibility, ReducedMotionHoldsTheMenusCloudsAndTriangleStillUntilItIsSwitchedOff) {
  Game game;
  progress::SavedProgress(game.engine->prefs()).setReduceMotion(true);
  game.load("startMenu");
  // The triangle bobs only on some visits: make this one of them.
  game.find("Triangle").getComponent<engine::Animator>()->setEnabled(true);
  game.frames(1);
  auto where = [&] {
    return std::vector<float>{game.find("Cloud1Lane/Cloud1").transform().localPosition().x,
                              game.find("Cloud4Lane/Cloud4").transform().localPosition().x,
                              game.find("Triangle").transform().localPosition().x};
  };
  const std::vector<float> still = where();
  game.frames(40);
  EXPECT_EQ(where(), still);
  // Switched off while the menu shows (as its panel does): they move again, from where they stood.
  progress::SavedProgress(game.engine->prefs()).setReduceMotion(false);
  game.frames(20);
  const std::vector<float> moved = where();
  for (size_t i = 0; i < still.size(); ++i) EXPECT_NE(moved[i], still[i]) << i;
}

TEST(Accessibility, AtTheLargestSizeAnUprightPhoneNarrowsTheCardsRatherThanShrinkingThem) {
  struct Card {
    const char *scene, *panel, *card;
  };
  for (const Card& c : {Card{"tutorial", nullptr, "TipCard"}, Card{"startMenu", "SettingsDim", "SettingsDim/Card"},
                        Card{"startMenu", "AccessibilityPanel", "AccessibilityPanel/Card"},
                        Card{"startMenu", "ControlsPanel", "ControlsPanel/Card"}}) {
    SCOPED_TRACE(c.card);
    Game game;
    game.engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>(engine::Orientation::Portrait));
    progress::SavedProgress(game.engine->prefs()).setTextSize(150);
    game.load(c.scene);
    if (c.panel) game.find(c.panel).setActive(true);
    game.frames(2);
    const float screenWidth = static_cast<float>(game.engine->service<engine::Screen>().width());
    const engine::Rect box = game.find(c.card).getComponent<engine::ui::RectTransform>()->screenBox().bounds();
    EXPECT_FLOAT_EQ(game.find(c.card).transform().localScale().x, 1.0f);
    EXPECT_LE(box.width, screenWidth);
  }
}

TEST(Accessibility, AtTheNormalSizeTheSettingsCardsAreWholeAndKeepRoomUnderTheirLastRow) {
  for (auto orientation : {engine::Orientation::Portrait, engine::Orientation::LandscapeLeft}) {
    SCOPED_TRACE(orientation == engine::Orientation::Portrait ? "portrait" : "landscape");
    Game game;
    game.engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>(orientation));
    game.load("startMenu");
    game.find("SettingsDim").setActive(true);
    game.find("ControlsPanel").setActive(true);
    game.frames(2);
    for (const char* card : {"SettingsDim/Card", "ControlsPanel/Card"}) {
      EXPECT_FLOAT_EQ(game.find(card).transform().localScale().x, 1.0f) << card;
    }
    const auto box = [&](const char* name) {
      return game.find(name).getComponent<engine::ui::RectTransform>()->screenBox().bounds();
    };
    // Screen y grows downwards: the card's bottom edge has the larger y.
    const engine::Rect card = box("SettingsDim/Card"), last = box("ControlsButton");
    EXPECT_GE(card.y + card.height - (last.y + last.height), 10.0f);
  }
}

TEST(Accessibility, AtTheLargestSizeEveryCanvasKeepsItsButtonsWholeAndApart) {
  // A panel shown alone with what lies outside the panels, and what it covers
  // (hidden with it, as the player cannot reach it then).
  struct Shown {
    Shown(const char* panel, std::vector<const char*> covers = {}) : panel(panel), covers(std::move(covers)) {}
    const char* panel;
    std::vector<const char*> covers;
  };
  struct View {
    const char *scene;
    std::vector<Shown> shown;          // shown one at a time
    std::vector<const char *> hidden;  // hidden while a panel shows
    bool ownNames = true;              // the runs name their two Home buttons by their panels
    std::vector<const char*> presses = {};  // pressed one at a time, each checked
  };
  const View views[] = {
      {"tutorial", {}, {}},
      {"startMenu",
       {"PhonesPanel", "ModesPanel", "SettingsDim", "AccessibilityPanel", "ControlsPanel"},
       {"MainButtons", "PhonesPanel", "ModesPanel", "SettingsDim", "AccessibilityPanel", "ControlsPanel"}},
      {"thirdMode", {"PauseMenu", "LosingPanel", "ContinueOffer"}, {"Controls"}, false},
      {"secondMode", {"PauseMenu", "LosingPanel", "ContinueOffer"}, {"Controls"}, false},
      {"firstMode", {"EndPanel"}, {}},
      // The shop's cards are named by their lists, their buttons by their places in them.
      {"shopScene",
       {"WingsPage", "TailsPage", "FreePage", {"NotEnough", {"Shop"}}},
       {"SkinsPage", "WingsPage", "TailsPage", "FreePage"},
       false,
       {"SkinsTab", "Skins/Preview1"}},  // trying an item on names it under the stage
      {"playground", {}, {}, true, {"BoardTab", "RoverTab", "TurboTab", "ColoursTab", "HookTab"}},
  };
  auto check = [](Game& game, const std::string& where, bool ownNames) {
    testing_support::expectButtonsUsable(*game.engine, where, ownNames);
    testing_support::expectLabelsOnScreen(*game.engine, where);
  };
  for (auto orientation : {engine::Orientation::Portrait, engine::Orientation::LandscapeLeft}) {
    for (const View &view : views) {
      const std::string where =
          std::string(view.scene) + (orientation == engine::Orientation::Portrait ? " portrait" : " landscape");
      SCOPED_TRACE(where);
      Game game;
      game.engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>(orientation));
      progress::SavedProgress(game.engine->prefs()).setTextSize(150);
      game.load(view.scene);
      check(game, where, view.ownNames);
      for (const Shown& shown : view.shown) {
        for (const char *other : view.hidden) game.find(other).setActive(false);
        for (const char* other : shown.covers) game.find(other).setActive(false);
        game.find(shown.panel).setActive(true);
        game.frames(2);
        check(game, where + ", " + shown.panel, view.ownNames);
        game.find(shown.panel).setActive(false);
        for (const char* other : shown.covers) game.find(other).setActive(true);
      }
      for (const char* button : view.presses) {
        game.press(button);
        check(game, where + ", " + button, view.ownNames);
      }
    }
  }
}

}  // namespace
