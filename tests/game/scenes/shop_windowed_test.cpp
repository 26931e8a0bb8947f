// The shop drawn in a real window, in both orientations, read back from its picture: the character stands on
// the stage in clear sky beside (or above) the shelf, the cards show their painted icons and prices, and the
// wallet's numbers stay inside their pills up to the largest balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "app/object_lookup.hpp"
#include "engine/camera.hpp"
#include "game/progress/saved_progress.hpp"
#include "engine/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/window_fixture.hpp"

namespace {

struct Pixel {
  float r, g, b;
};

Pixel at(const engine::Image& image, engine::Vec2 point) {
  const int x = std::clamp(static_cast<int>(point.x), 0, image.width - 1);
  const int y = std::clamp(static_cast<int>(point.y), 0, image.height - 1);
  const uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

// A point of a UI element's box on the screen, in fractions of its size from its centre (y down).
engine::Vec2 pointOf(engine::Engine& engine, const std::string& name, engine::Vec2 offset = engine::Vec2(0.0f)) {
  std::string error;
  engine::GameObject* object = app::findOneObject(engine, name, error);
  EXPECT_TRUE(object) << error;
  auto* rect = object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return engine::Vec2(-1.0f);
  const engine::ui::ScreenBox box = rect->screenBox();
  return box.centre + offset * box.size;
}

engine::Rect boxOf(engine::Engine& engine, const std::string& name) {
  std::string error;
  engine::GameObject* object = app::findOneObject(engine, name, error);
  EXPECT_TRUE(object) << error;
  auto* rect = object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
  return rect ? rect->screenBox().bounds() : engine::Rect{};
}

// The columns, left and right, of the pixels of `colour` in the rows of `band`, leaving out `skip` (-1, -1: none).
std::pair<int, int> columnsOf(const engine::Image& image, const engine::Rect& band, const engine::Rect& skip,
                              const std::function<bool(Pixel)>& colour) {
  int left = -1, right = -1;
  for (int y = static_cast<int>(band.y); y < static_cast<int>(band.y + band.height); ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (skip.contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) continue;
      if (!colour(at(image, {static_cast<float>(x), static_cast<float>(y)}))) continue;
      if (left < 0 || x < left) left = x;
      right = std::max(right, x);
    }
  }
  return {left, right};
}

TEST(Windowed, TheWalletsNumbersFitTheirPillsUpToTheLargestBalance) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  progress::SavedProgress saved(w.engine->prefs());
  saved.setCoinsCost(std::numeric_limits<int32_t>::max());
  saved.setMoneyCost(std::numeric_limits<int32_t>::max());
  struct Pill {
    const char* name;
    std::function<bool(Pixel)> isNumber;  // the colour of the number's glyphs, not of the sky behind the bar
  };
  const Pill pills[] = {
      {"Coins", [](Pixel p) { return p.r > 0.85f && p.g > 0.7f && p.b < 0.55f; }},   // gold
      {"Money", [](Pixel p) { return p.g > 0.85f && p.r < 0.7f && p.b < 0.85f; }},   // green
  };
  for (engine::Orientation orientation : {engine::Orientation::LandscapeLeft, engine::Orientation::Portrait}) {
    SCOPED_TRACE(orientation == engine::Orientation::Portrait ? "portrait" : "landscape");
    w.engine->service<engine::Screen>().setOrientation(orientation);
    ASSERT_TRUE(w.engine->loadSceneNow("shopScene"));
    w.run(5);
    std::optional<engine::Image> frame = w.renderer().lastFrame();
    ASSERT_TRUE(frame);
    for (const Pill& pill : pills) {
      SCOPED_TRACE(pill.name);
      const engine::Rect box = boxOf(*w.engine, std::string("Wallet/") + pill.name);
      const engine::Rect icon = boxOf(*w.engine, std::string(pill.name) + "/Icon");
      // Every pixel of the number's colour in the pill's rows, anywhere across the screen, lies between the
      // icon and the pill's right end: no digit runs over the icon or out of the pill.
      const auto [left, right] = columnsOf(*frame, box, icon, pill.isNumber);
      ASSERT_GE(left, 0) << "no number drawn";
      EXPECT_GE(static_cast<float>(left), icon.x + icon.width);
      EXPECT_LE(static_cast<float>(right), box.x + box.width - 1);
      EXPECT_GT(right - left, 100) << "ten digits at a readable size";
    }
    // The two pills stand apart.
    const engine::Rect coins = boxOf(*w.engine, "Wallet/Coins"), money = boxOf(*w.engine, "Wallet/Money");
    EXPECT_TRUE(coins.x + coins.width <= money.x || coins.y + coins.height <= money.y);
  }
}

TEST(Windowed, TheShopShowsItsStageAndCardsInBothOrientations) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  for (engine::Orientation orientation : {engine::Orientation::LandscapeLeft, engine::Orientation::Portrait}) {
    const bool portrait = orientation == engine::Orientation::Portrait;
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    w.engine->service<engine::Screen>().setOrientation(orientation);
    ASSERT_TRUE(w.engine->loadSceneNow("shopScene"));
    w.run(30);  // the icons are painted a few a frame
    std::optional<engine::Image> frame = w.renderer().lastFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, portrait ? 540 : 960);

    // The character stands where the camera says, in front of a clear sky.
    const engine::Camera* camera = engine::Camera::main(*w.engine);
    std::string error;
    const engine::Vec3 bird =
        camera->worldToScreenPoint(app::findOneObject(*w.engine, "Bird", error)->transform().position());
    const Pixel body = at(*frame, {bird.x, bird.y});
    const Pixel sky = at(*frame, portrait ? engine::Vec2(30, 160) : engine::Vec2(30, 130));
    EXPECT_GT(sky.b, sky.r + 0.2f);  // blue sky at the stage's edge, not a panel
    EXPECT_GT(std::abs(body.r - sky.r) + std::abs(body.g - sky.g) + std::abs(body.b - sky.b), 0.15f);

    // The first card's icon is the blue skin, and the fourth card's buy button is the orange of coins.
    const Pixel icon = at(*frame, pointOf(*w.engine, "Skins/Preview0", {0, -0.1f}));  // the head, between the eyes
    EXPECT_GT(icon.b, 0.6f);
    EXPECT_LT(icon.r, 0.6f);
    const Pixel button = at(*frame, pointOf(*w.engine, "Skins/Buy3", {0.4f, 0}));  // right of the price
    EXPECT_GT(button.r, 0.8f);
    EXPECT_LT(button.b, 0.4f);
  }
}

}  // namespace
