// The Controls panel of the start menu's settings, as the scene builds it:
// everything on its card that a player reads or presses has a box of its own on
// the screen in both orientations, and the panel's actions save the tilt
// settings and hand them to the input at once.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/TiltSettings.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/headless_engine.hpp"

namespace {

engine::GameObject *named(engine::Engine &engine, const std::string &path) {
  for (const auto &object : engine.objects()) {
    if (!object->destroyed() && object->path().size() >= path.size() &&
        object->path().compare(object->path().size() - path.size(), path.size(), path) == 0) {
      return object.get();
    }
  }
  return nullptr;
}

struct Menu {
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  game::TiltSettings *tilt = nullptr;

  explicit Menu(engine::Orientation orientation) {
    scenes::registerScenes(engine->scenes());
    EXPECT_TRUE(engine->loadSceneNow("startMenu"));
    engine->service<engine::Screen>().setOrientation(orientation);
    engine->runFrame(1.0 / 60);
    tilt = named(*engine, "MenuControl")->getComponent<game::TiltSettings>();
  }
  engine::Input &input() { return engine->service<engine::Input>(); }
};

TEST(ControlsPanel, EverythingOnItsCardHasABoxOfItsOwnOnTheScreenInBothOrientations) {
  for (auto orientation : {engine::Orientation::Portrait, engine::Orientation::LandscapeLeft}) {
    const std::string where = orientation == engine::Orientation::Portrait ? "portrait" : "landscape";
    SCOPED_TRACE(where);
    Menu menu(orientation);
    ASSERT_TRUE(menu.tilt);
    menu.tilt->Open();
    menu.engine->service<engine::ui::UiSystem>().refreshLayout();
    engine::GameObject *card = named(*menu.engine, "ControlsPanel/Card");
    ASSERT_TRUE(card && card->activeInHierarchy());
    const auto &screen = menu.engine->service<engine::Screen>();
    const engine::Rect cardBox = card->getComponent<engine::ui::RectTransform>()->screenBox().bounds();
    EXPECT_TRUE(cardBox.x >= 0 && cardBox.y >= 0 && cardBox.x + cardBox.width <= screen.width() + 0.5f &&
                cardBox.y + cardBox.height <= screen.height() + 0.5f)
        << "the card reaches off the screen";

    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const engine::Transform *child : card->transform().children()) {
      engine::GameObject &element = child->gameObject();
      if (!element.getComponent<engine::ui::Text>() && !element.getComponent<engine::ui::Button>() &&
          !element.getComponent<engine::ui::Slider>()) {
        continue;  // marks and dividers lie where they please
      }
      const engine::Rect box = element.getComponent<engine::ui::RectTransform>()->screenBox().bounds();
      EXPECT_TRUE(box.x >= cardBox.x - 0.5f && box.y >= cardBox.y - 0.5f &&
                  box.x + box.width <= cardBox.x + cardBox.width + 0.5f &&
                  box.y + box.height <= cardBox.y + cardBox.height + 0.5f)
          << element.name() << " reaches off the card";
      for (const auto &[other, otherBox] : boxes) {
        const bool apart = box.x + box.width <= otherBox.x || otherBox.x + otherBox.width <= box.x ||
                           box.y + box.height <= otherBox.y || otherBox.y + otherBox.height <= box.y;
        EXPECT_TRUE(apart) << element.name() << " overlaps " << other;
      }
      boxes.emplace_back(element.name(), box);
    }
    // The title, close, two sensitivity labels, the slider, the invert row's
    // name and switch, Calibrate, the meter and the note.
    EXPECT_EQ(boxes.size(), 10u);
  }
}

TEST(ControlsPanel, EachChangeIsSavedAndSteersAtOnce) {
  Menu menu(engine::Orientation::Portrait);
  game::TiltSettings &tilt = *menu.tilt;
  progress::SavedProgress saved(menu.engine->prefs());
  tilt.Open();

  // The slider keeps to steps of 5 % within 50 % to 200 %.
  const std::pair<float, int32_t> slides[] = {{149.0f, 150}, {52.4f, 50}, {200.0f, 200}, {123.0f, 125}};
  for (const auto &[at, percent] : slides) {
    named(*menu.engine, "SensitivitySlider")->getComponent<engine::ui::Slider>()->setValue(at);
    EXPECT_EQ(saved.tiltSensitivity(), percent) << at;
    EXPECT_FLOAT_EQ(menu.input().tiltTuning().sensitivity, static_cast<float>(percent) / 100.0f);
  }
  EXPECT_EQ(named(*menu.engine, "SensitivityValue")->getComponent<engine::ui::Text>()->text, "125 %");

  tilt.Invert();
  EXPECT_TRUE(saved.tiltInverted());
  EXPECT_TRUE(menu.input().tiltTuning().inverted);
  tilt.Invert();
  EXPECT_FALSE(menu.input().tiltTuning().inverted);
  EXPECT_EQ(named(*menu.engine, "InvertButton/Label")->getComponent<engine::ui::Text>()->text, "OFF");

  // Calibrate takes both the phone's and the stick's pose; held so, the tilt
  // reads level.
  menu.input().setDeviceAcceleration({-0.3f, 0.0f, -1.0f});
  menu.input().setStick({0.12f, 0.0f});
  tilt.Calibrate();
  EXPECT_EQ(saved.tiltLevel(), -300);
  EXPECT_EQ(saved.stickLevel(), 120);
  EXPECT_NEAR(menu.input().acceleration().x, 0.0f, 1e-6f);
  menu.engine->runFrame(1.0 / 60);
  EXPECT_NEAR(named(*menu.engine, "TiltMeter")->getComponent<engine::ui::Slider>()->value(), 0.0f, 1e-6f);
  menu.input().setDeviceAcceleration({-0.1f, 0.0f, -1.0f});
  menu.engine->runFrame(1.0 / 60);
  EXPECT_NEAR(named(*menu.engine, "TiltMeter")->getComponent<engine::ui::Slider>()->value(), 0.25f, 1e-5f);

  // A new scene (the next run) steers with what was saved.
  menu.input().setTiltTuning({});
  ASSERT_TRUE(menu.engine->loadSceneNow("secondMode"));
  EXPECT_EQ(menu.input().tiltTuning(), (engine::TiltTuning{1.25f, -0.3f, 0.12f, false}));
}

}  // namespace
