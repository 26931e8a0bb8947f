// What the player sees is what the game draws: every scene, in both orientations, runs in a real window on an
// X server of its own, and the X screen itself (read back from the server) must show exactly the picture that
// the game's own screenshot of that frame holds, inside a window placed wholly on the screen and centred.
// Then the screen is checked for what a broken depth buffer used to hide: the character's body in the runs
// and on the shop's stage in front of its clouds, and the first mode's ball. One case draws through the
// renderer's own target (a window without depth), one on a display too small for the upright window.
//
// Each case also leaves its two pictures in tests/screen-captures/ of the build folder, to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/object_lookup.hpp"
#include "app/screenshot.hpp"
#include "backends/gl/gl_renderer.hpp"
#include "backends/png/png_file.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "engine/camera.hpp"
#include "engine/screen.hpp"
#include "support/own_x_server.hpp"
#include "support/temp_dir.hpp"
#include "support/window_fixture.hpp"
#include "support/x_screen.hpp"

namespace {

using engine::Orientation;

constexpr int kFrames = 40;     // the shop's icons painted, the runs' camera behind the character
constexpr int kDithering = 3;   // per channel, out of 255: what a screen may change of a pixel

struct Case {
  const char* label;
  const char* scene;
  Orientation orientation;  // set before the scene loads (scenes that have their own turn the screen again)
  int screenWidth = 1280, screenHeight = 1024;
  int depthBits = 24;  // 0: a window without depth, drawn through the renderer's own target
};

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const char* scene : {"tutorial", "startMenu", "shopScene", "secondMode", "thirdMode", "firstMode",
                            "playground", "gallery", "uiGallery", "empty"}) {
    all.push_back({"landscape", scene, Orientation::LandscapeLeft});
    all.push_back({"portrait", scene, Orientation::Portrait});
  }
  all.push_back({"without_depth", "secondMode", Orientation::LandscapeLeft, 1280, 1024, 0});
  all.push_back({"without_depth", "shopScene", Orientation::Portrait, 1280, 1024, 0});
  // The upright window is scaled down to fit a 600-px-high display.
  all.push_back({"small_display", "thirdMode", Orientation::Portrait, 1024, 600});
  return all;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.scene << " " << c.label; }

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.scene) + "_" + info.param.label;
}

struct Pixel {
  int r, g, b;
};

Pixel at(const engine::Image& image, int x, int y) {
  const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2]};
}

// What should show on the screen at an object's place (a point of it `offset` away from its centre).
struct Sight {
  const char* object;
  engine::Vec3 offset;
  const char* what;
  bool (*looksRight)(Pixel);
};

// The default skin, Sky Blue, lit: clearly blue, unlike the road, the lane, the clouds and the pedestal.
bool skyBlue(Pixel p) { return p.b > 150 && p.b > p.r + 60 && p.b > p.g + 25; }
// The first mode's ball starts white; the top of it is seen against the black plane ahead.
bool whiteBall(Pixel p) { return p.r > 170 && p.g > 170 && p.b > 170; }

std::vector<Sight> sightsOf(const std::string& scene) {
  const engine::Vec3 centre{0.0f};
  if (scene == "secondMode" || scene == "thirdMode") {
    return {{"SkinPlace/Skin0/Body", centre, "the character's body", skyBlue}};
  }
  if (scene == "shopScene") {
    return {{"SkinPlace/Skin0/Body", centre, "the character's body, in front of the clouds", skyBlue}};
  }
  if (scene == "firstMode") return {{"Runner/Ball", {0.0f, 0.3f, 0.0f}, "the top of the ball", whiteBall}};
  return {};
}

class WindowedScreen : public ::testing::TestWithParam<Case> {};

TEST_P(WindowedScreen, TheXScreenShowsExactlyTheFrameTheGameSaved) {
  const Case& c = GetParam();
  if (!testing_support::insideOwnXServer()) {
    testing_support::rerunOnOwnXServer(c.screenWidth, c.screenHeight);
    return;
  }
  auto w = testing_support::WindowedEngine::open(3, c.depthBits);
  ASSERT_TRUE(w);
  const bool ownTarget = c.depthBits < engine::GlSurface::kDepthBits;
  ASSERT_EQ(static_cast<engine::GlRenderer&>(w.renderer()).target(),
            ownTarget ? engine::FrameTarget::Offscreen : engine::FrameTarget::Window);
  auto& screen = w.engine->service<engine::Screen>();
  screen.setOrientation(c.orientation);
  w.window->pumpEvents(*w.engine);
  ASSERT_TRUE(w.engine->loadSceneNow(c.scene));
  w.run(kFrames);
  w.window->pumpEvents(*w.engine);

  // The game's own screenshot of the frame, through the path that --screenshot and the script take.
  testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(app::saveScreenshot(w.renderer(), dir.file("game.png"), error)) << error;
  std::optional<engine::Image> game = engine::readPng(dir.file("game.png"), error);
  ASSERT_TRUE(game) << error;
  // That very frame goes on screen, and the screen is read back from the X server.
  w.show();
  testing_support::waitForXServer(w.window->handle());
  std::optional<engine::Image> shot = testing_support::captureXScreen(error);
  ASSERT_TRUE(shot) << error;
  std::optional<testing_support::ScreenRect> rect = testing_support::windowOnScreen(w.window->handle());
  ASSERT_TRUE(rect);

  const std::string name = std::string(c.scene) + "-" + c.label;
  const std::filesystem::path captures = FEATHERLINE_CAPTURE_DIR;
  std::filesystem::create_directories(captures);
  engine::writePng((captures / (name + "-screen.png")).string(), *shot, error);
  engine::writePng((captures / (name + "-game.png")).string(), *game, error);
  const std::string look = " (see " + (captures / name).string() + "-screen.png and -game.png)";

  // The window has the orientation's shape, scaled down only to fit, and lies centred, wholly on the screen.
  const bool portrait = screen.orientation() == Orientation::Portrait;
  const double logicalWidth = portrait ? 540 : 960, logicalHeight = portrait ? 960 : 540;
  const double scale = std::min({1.0, shot->width / logicalWidth, shot->height / logicalHeight});
  EXPECT_EQ(rect->width, static_cast<int>(std::floor(logicalWidth * scale))) << look;
  EXPECT_EQ(rect->height, static_cast<int>(std::floor(logicalHeight * scale))) << look;
  EXPECT_EQ(rect->x, (shot->width - rect->width) / 2);
  EXPECT_EQ(rect->y, (shot->height - rect->height) / 2);
  ASSERT_GE(rect->x, 0);
  ASSERT_GE(rect->y, 0);
  ASSERT_LE(rect->x + rect->width, shot->width);
  ASSERT_LE(rect->y + rect->height, shot->height);
  ASSERT_EQ(game->width, rect->width) << look;
  ASSERT_EQ(game->height, rect->height) << look;

  // Inside the window: the screenshot's pixels, give or take dithering; around it, the bare black screen.
  int differing = 0, worst = 0, worstX = 0, worstY = 0, litOutside = 0;
  for (int y = 0; y < shot->height; ++y) {
    for (int x = 0; x < shot->width; ++x) {
      const Pixel seen = at(*shot, x, y);
      const bool inside = x >= rect->x && x < rect->x + rect->width && y >= rect->y && y < rect->y + rect->height;
      if (!inside) {
        litOutside += (seen.r | seen.g | seen.b) != 0;
        continue;
      }
      const Pixel saved = at(*game, x - rect->x, y - rect->y);
      const int difference =
          std::max({std::abs(seen.r - saved.r), std::abs(seen.g - saved.g), std::abs(seen.b - saved.b)});
      if (difference > kDithering) ++differing;
      if (difference > worst) {
        worst = difference;
        worstX = x - rect->x;
        worstY = y - rect->y;
      }
    }
  }
  EXPECT_EQ(differing, 0) << "pixels of the screen that differ from the screenshot; the worst by " << worst
                          << " at (" << worstX << ", " << worstY << ")" << look;
  EXPECT_EQ(litOutside, 0) << "pixels lit outside the window" << look;

  // What a missing depth buffer hid: the objects are drawn in front of what lies behind them.
  const engine::Camera* camera = engine::Camera::main(*w.engine);
  for (const Sight& sight : sightsOf(c.scene)) {
    engine::GameObject* object = app::findOneObject(*w.engine, sight.object, error);
    ASSERT_TRUE(object && camera) << error;
    const engine::Vec3 p = camera->worldToScreenPoint(object->transform().position() + sight.offset);
    const float toPixels = static_cast<float>(rect->width) / static_cast<float>(screen.width());
    const int cx = rect->x + static_cast<int>(p.x * toPixels), cy = rect->y + static_cast<int>(p.y * toPixels);
    int right = 0, all = 0;
    for (int y = cy - 5; y <= cy + 5; ++y) {
      for (int x = cx - 5; x <= cx + 5; ++x) {
        if (x < 0 || y < 0 || x >= shot->width || y >= shot->height) continue;
        right += sight.looksRight(at(*shot, x, y));
        ++all;
      }
    }
    const Pixel centre = at(*shot, std::clamp(cx, 0, shot->width - 1), std::clamp(cy, 0, shot->height - 1));
    EXPECT_GT(right, all / 2) << sight.what << " should show on the screen at (" << cx << ", " << cy << "), which is ("
                              << centre.r << ", " << centre.g << ", " << centre.b << ")" << look;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, WindowedScreen, ::testing::ValuesIn(cases()), caseName);

}  // namespace
