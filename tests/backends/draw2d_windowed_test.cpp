// Draw2D in a real window: flat and nine-sliced images, clipping, rotation and text land on the pixels the
// UI kit expects (logical pixels from the top-left corner).

#include <gtest/gtest.h>

#include <functional>

#include "game/assets/sprite_library.hpp"
#include "engine/camera.hpp"
#include "support/window_fixture.hpp"

using engine::Color;

namespace {

struct LambdaOverlay : engine::OverlayDrawer {
  std::function<void(engine::Draw2D&)> draw;
  void drawOverlay(engine::Draw2D& d) override { draw(d); }
};

struct Rgb {
  int r, g, b;
};

Rgb at(const engine::Image& image, int x, int y) {
  const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2]};
}

bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8; }

TEST(Windowed, Draw2DPlacesImagesClipsRotationsNineSlicesAndText) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w.engine->loadSceneNow("empty"));
  auto frame = w.engine->service<assets::SpriteLibrary>().get("frame");
  LambdaOverlay overlay;
  engine::Vec2 measured{0.0f};
  overlay.draw = [&](engine::Draw2D& d) {
    d.image({{100, 100, 50, 50}, Color{1, 0, 0, 1}, nullptr, 0});
    d.pushClip({0, 0, 960, 220});  // the lower half of the next square is cut off
    d.image({{300, 200, 40, 40}, Color{0, 0, 1, 1}, nullptr, 0});
    d.popClip();
    d.image({{380, 395, 200, 10}, Color{0, 1, 0, 1}, nullptr, 90});  // a bar turned upright about its centre
    d.image({{700, 395, 200, 10}, Color{0, 1, 0, 1}, nullptr, 45});  // clockwise: the right end dips
    d.image({{600, 100, 300, 60}, Color{1, 1, 0, 1}, frame.get(), 0});
    d.text({{100, 400, 200, 40}, "Hello", 30, Color{1, 1, 1, 1}, engine::TextAlign::MiddleCenter, true});
    measured = d.measureText("Hello", 30, true);
  };
  w.renderer().addOverlay(overlay);
  w.run(1);
  std::optional<engine::Image> image = w.renderer().lastFrame();
  w.renderer().removeOverlay(overlay);
  ASSERT_TRUE(image);
  const Rgb background = at(*image, 5, 535);
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, yellow{255, 255, 0};

  EXPECT_TRUE(near(at(*image, 101, 101), red));
  EXPECT_TRUE(near(at(*image, 148, 148), red));
  EXPECT_TRUE(near(at(*image, 152, 125), background));
  EXPECT_TRUE(near(at(*image, 320, 210), blue));
  EXPECT_TRUE(near(at(*image, 320, 230), background)) << "clipped away";
  EXPECT_TRUE(near(at(*image, 480, 320), green)) << "upright bar, top half";
  EXPECT_TRUE(near(at(*image, 480, 480), green)) << "upright bar, bottom half";
  EXPECT_TRUE(near(at(*image, 400, 400), background)) << "where the bar lay before turning";
  EXPECT_TRUE(near(at(*image, 850, 450), green)) << "turned clockwise on screen";
  EXPECT_TRUE(near(at(*image, 850, 350), background)) << "not anticlockwise";
  // Nine slices: the rounded corner stays round (its very tip is empty), the edges and middle are filled.
  EXPECT_TRUE(near(at(*image, 600, 100), background));
  EXPECT_TRUE(near(at(*image, 750, 130), yellow));
  EXPECT_GT(at(*image, 750, 101).r, 150);
  // Text: white ink inside its box, about as wide as measured.
  int inkLeft = 960, inkRight = -1;
  for (int y = 400; y < 440; ++y) {
    for (int x = 90; x < 310; ++x) {
      const Rgb p = at(*image, x, y);
      if (p.r > 200 && p.g > 200 && p.b > 200) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
  }
  ASSERT_GT(inkRight, inkLeft);
  EXPECT_NEAR((inkLeft + inkRight) / 2.0f, 200.0f, 3.0f) << "centred in its box";
  EXPECT_NEAR(static_cast<float>(inkRight - inkLeft), measured.x, measured.x * 0.12f);
  EXPECT_NEAR(measured.y, 30.0f, 0.01f);
}

}  // namespace
