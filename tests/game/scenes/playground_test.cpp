// The playground scene played headless: the tabs build one station at a time, reset builds it again, the menu
// button leaves, each station does what its card says, and the controls are usable in both orientations.

#include <gtest/gtest.h>

#include <functional>

#include "app/object_lookup.hpp"
#include "engine/camera.hpp"
#include "engine/input.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/GrapplingHook.hpp"
#include "game/kit/PlaygroundStations.hpp"
#include "game/presentation/SelectionManager.hpp"
#include "game/presentation/speedUp.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"
#include "support/layout_checks.hpp"

namespace {

// Each name is used three ways: with "Tab" added it is the button pressed, with "Station" added
// the root object looked for, and alone the text expected in StationTitle. A changed entry has to
// match the scene in all three.
const char* const kStations[] = {"Glider", "Board", "Rover", "Turbo", "Colours", "Hook"};

// Loads the playground into a headless engine and runs one frame. Objects are looked up by name on
// every call, because tabs and the reset button build a station anew; keep copied values, not
// references, across such a press.
struct Playground {
  explicit Playground(engine::Orientation orientation = engine::Orientation::LandscapeLeft) {
    // Installed before the scene loads, so the playground is built with this orientation in place.
    engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>(orientation));
    scenes::registerScenes(engine->scenes());
    // An empty scene is enough for the menu button to land in: the test reads nothing but the
    // scene's name afterwards.
    engine->scenes().add("startMenu", [](engine::Engine&) {});
    engine->loadSceneNow("playground");
    frames(1);
  }
  // A failed lookup records a test failure and returns the engine's first object, so a reference
  // can still be returned and the test goes on. The failure message is the one to read first,
  // since later ones may follow from it.
  engine::GameObject& find(const std::string& query) {
    std::string error;
    engine::GameObject* found = app::findOneObject(*engine, query, error);
    if (!found) ADD_FAILURE() << error;
    return found ? *found : *engine->objects().front();
  }
  template <class T>
  T& component(const std::string& query) {
    return *find(query).getComponent<T>();
  }
  std::string text(const std::string& query) { return component<engine::ui::Text>(query).text; }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  // Both halves of the press are handed over before a frame runs. The two frames that follow let
  // the click and what it builds take effect before the caller looks.
  void press(const std::string& query) {
    auto& ui = engine->service<engine::ui::UiSystem>();
    ui.scriptDown(component<engine::ui::Button>(query));
    ui.scriptUp(component<engine::ui::Button>(query), 1);
    frames(2);
  }
  engine::Input& input() { return engine->service<engine::Input>(); }
  engine::Vec2 screenOf(const std::string& query) {
    const engine::Vec3 p = engine::Camera::main(*engine)->worldToScreenPoint(find(query).transform().position());
    return {p.x, p.y};
  }
  int stationRoots() {
    int roots = 0;
    for (const auto& object : engine->objects()) {
      const std::string& name = object->name();
      // Counts live objects whose name ends in the seven letters "Station" with something before
      // them: "GliderStation" has 13 characters, so the comparison starts at index 6. Objects
      // already destroyed but still listed are left out.
      roots += !object->destroyed() && name.size() > 7 && name.compare(name.size() - 7, 7, "Station") == 0;
    }
    return roots;
  }

  // The initialiser runs before the constructor's body, which can therefore use the engine at
  // once. The fixed seed keeps runs repeatable.
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine(4);
};

// All six tabs are pressed in one scene, so from the second press on, a count of one root also
// proves that the previous station went away.
TEST(PlaygroundScene, EachTabBuildsItsStationAloneWithItsCameraCardAndMarkedTab) {
  Playground playground;
  for (const char* station : kStations) {
    playground.press(std::string(station) + "Tab");
    EXPECT_EQ(playground.stationRoots(), 1) << station;
    engine::GameObject& root = playground.find(std::string(station) + "Station");
    const engine::Camera* camera = engine::Camera::main(*playground.engine);
    ASSERT_NE(camera, nullptr) << station;
    EXPECT_TRUE(camera->transform().isChildOf(root.transform())) << station;
    EXPECT_EQ(playground.text("StationTitle"), station);
    EXPECT_FALSE(playground.text("StationHint").empty());
    for (const char* other : kStations) {
      const auto* tab = playground.component<engine::ui::Button>(std::string(other) + "Tab").target();
      const auto& stations = playground.component<game::PlaygroundStations>("Playground");
      // Checked in both directions: the shown station's tab must have the marked colour and the
      // five others must not.
      EXPECT_EQ(tab->color == stations.shownTabColor, std::string(other) == station) << station << " " << other;
    }
  }
}

TEST(PlaygroundScene, ResetBuildsTheStationAgainAndTheMenuButtonLeaves) {
  Playground playground;
  playground.press("BoardTab");
  // A copy of the position, since the reset replaces the block it came from. Both this and the
  // later reading are taken two frames after a build, the frames press() runs.
  const engine::Vec3 start = playground.find("Block").transform().position();
  playground.press("RightUpButton");
  playground.frames(30);
  EXPECT_GT(playground.find("Block").transform().position().x, start.x + 5);
  playground.press("ResetButton");
  EXPECT_EQ(playground.text("StationTitle"), "Board");
  EXPECT_NEAR(glm::distance(playground.find("Block").transform().position(), start), 0.0f, 0.05f);
  playground.press("BackButton");
  EXPECT_EQ(playground.engine->sceneName(), "startMenu");
}

TEST(PlaygroundScene, EachStationDoesWhatItsCardSays) {
  struct Case {
    const char* station;
    std::function<void(Playground&)> act;
    std::function<void(Playground&)> check;
  };
  const Case cases[] = {
      {"Glider",
       [](Playground& p) {
         p.input().setTouches(1);
         p.frames(40);
         // No frame runs after the release, so the check sees the glider as the fortieth frame of
         // the touch left it.
         p.input().setTouches(0);
       },
       [](Playground& p) {
         EXPECT_GT(p.find("Glider").transform().position().y, 3);
         EXPECT_GT(p.component<engine::ui::Slider>("VerticalSpeed").value(), 1);
         EXPECT_GT(p.find("Cart").transform().position().z, 3.5f);
         EXPECT_EQ(p.text("LogLine"), "log: 1 Touch is work");
       }},
      {"Board",
       [](Playground& p) {
         p.press("LeftUpButton");
         p.frames(30);
       },
       [](Playground& p) {
         const engine::Vec3 at = p.find("Block").transform().position();
         EXPECT_NEAR(at.x, -4.5f, 0.05f);
         EXPECT_GT(at.y, 5.5f);  // resting on the shelf
       }},
      {"Rover",
       [](Playground& p) {
         p.input().setAxisOverride(engine::Input::kHorizontal, 1);
         p.frames(20);
         p.input().setAxisOverride(engine::Input::kHorizontal, 0);
       },
       [](Playground& p) { EXPECT_NEAR(p.find("Rover").transform().position().x, 20, 1e-3f); }},
      {"Turbo",
       [](Playground& p) {
         p.input().setKey(engine::Key::LeftShift, true);
         p.frames(120);  // two seconds at 36 a second: through the first arch, a white one
       },
       [](Playground& p) {
         // Two seconds at 36 are 72 units, so 60 leaves some margin. This check also plays on: its
         // 60 further frames need the key still held, which is why the key is released here and
         // not in the act.
         EXPECT_GT(p.find("Craft").transform().position().z, 60);
         EXPECT_FLOAT_EQ(engine::Camera::main(*p.engine)->fieldOfView, 90);
         EXPECT_TRUE(p.component<game::speedUp>("Craft").whiteTrail());
         EXPECT_FLOAT_EQ(p.component<engine::ParticleSystem>("WhiteTrail").startLifetime, 2);
         p.frames(60);  // and through the next, a dark one
         EXPECT_FALSE(p.component<game::speedUp>("Craft").whiteTrail());
         EXPECT_FLOAT_EQ(p.component<engine::ParticleSystem>("NormalTrail").startLifetime, 2);
         p.input().setKey(engine::Key::LeftShift, false);
       }},
      {"Colours", [](Playground& p) { p.frames(150); },
       [](Playground& p) {
         for (const char* fountain : {"WarmFountain", "CoolFountain", "GreenFountain"}) {
           EXPECT_NE(p.component<engine::ParticleSystem>(fountain).startColor, (engine::Color{1, 1, 1, 1})) << fountain;
         }
       }},
      {"Hook",
       [](Playground& p) {
         p.input().movePointerTo(p.screenOf("Crystal3"));
         // The pointer gets a frame over the crystal before the touch begins, so the selection can
         // be made first. The touch stays down into the check, which expects the hook still
         // attached, and is lifted at its end.
         p.frames(1);
         p.input().setTouches(1);
         p.frames(60);
       },
       [](Playground& p) {
         EXPECT_EQ(p.component<game::SelectionManager>("HookStation").selection(), &p.find("Crystal3"));
         EXPECT_TRUE(p.component<game::GrapplingHook>("Swinger").IsGrappling());
         EXPECT_GT(p.find("Swinger").transform().position().y, 2);
         EXPECT_TRUE(p.find("Rope").activeSelf());
         p.input().setTouches(0);
       }},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case, so that no held input or moved object carries over to the next
    // station.
    Playground playground;
    playground.press(std::string(c.station) + "Tab");
    c.act(playground);
    c.check(playground);
  }
}

TEST(PlaygroundScene, EveryStationsControlsAreUsableInBothOrientations) {
  for (auto orientation : {engine::Orientation::LandscapeLeft, engine::Orientation::Portrait}) {
    // Each orientation gets its own scene, started that way round, and the stations are then
    // visited in turn within it.
    Playground playground(orientation);
    for (const char* station : kStations) {
      playground.press(std::string(station) + "Tab");
      testing_support::expectButtonsUsable(
          *playground.engine,
          std::string(station) + (orientation == engine::Orientation::Portrait ? " portrait" : " landscape"));
    }
  }
}

}  // namespace
