// Pictures that Draw2D shows larger (or smaller) than they are, drawn from copies scaled once on the CPU: the
// copy is the bilinear filter's picture, and a window shows the same pixels with the copy as without it.

#include "backends/gl/gl_scaled_copies.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "backends/gl/gl_renderer.hpp"
#include "support/window_fixture.hpp"

namespace {

engine::Image picture(int width, int height, const std::function<uint8_t(int x, int y, int channel)>& value) {
  engine::Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 4; ++c) image.rgba.push_back(value(x, y, c));
    }
  }
  return image;
}

TEST(ScaledCopies, BilinearAtPixelCentresWithClampedEdges) {
  // Two texels, 0 and 200, doubled: the outer pixels keep their texel, the inner ones lie a quarter between.
  const engine::Image pair = picture(2, 1, [](int x, int, int) { return static_cast<uint8_t>(x * 200); });
  const std::vector<uint8_t> wide = engine::scaleBilinear(pair, 4, 1);
  const uint8_t expected[] = {0, 50, 150, 200};
  for (int x = 0; x < 4; ++x) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(wide[static_cast<size_t>(x * 4 + c)], expected[x]) << x << " " << c;
  }
  // The same size gives the picture back; halving averages neighbours.
  const engine::Image ramp =
      picture(4, 2, [](int x, int y, int c) { return static_cast<uint8_t>(x * 40 + y * 7 + c); });
  EXPECT_EQ(engine::scaleBilinear(ramp, 4, 2), ramp.rgba);
  const std::vector<uint8_t> half = engine::scaleBilinear(ramp, 2, 1);
  EXPECT_EQ(half[0], (0 + 40 + 7 + 47 + 2) / 4);  // texels (0..1, 0..1), channel 0, rounded
}

TEST(Windowed, APictureDrawnFromItsScaledCopyShowsTheSamePixelsAsFiltered) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w.engine->loadSceneNow("empty"));
  // A small picture with hard steps and soft alpha, magnified unevenly, over a coloured background.
  const engine::SpriteRef sprite =
      engine::makeSprite("steps", picture(12, 5, [](int x, int y, int c) {
                           return static_cast<uint8_t>(c == 3 ? 60 + y * 45 : (x * 37 + y * 91 + c * 50) % 256);
                         }));
  struct Overlay : engine::OverlayDrawer {
    engine::SpriteRef sprite;
    void drawOverlay(engine::Draw2D& d) override {
      d.image({{0, 0, 960, 540}, engine::Color{0.2f, 0.5f, 0.3f, 1}, nullptr, 0});
      d.image({{40, 30, 300, 97}, engine::Color{1, 1, 1, 0.9f}, sprite.get(), 0});
    }
  } overlay;
  overlay.sprite = sprite;
  w.renderer().addOverlay(overlay);
  const auto& copies =
      static_cast<engine::GlDraw2D&>(static_cast<engine::GlRenderer&>(w.renderer()).draw2d()).scaledCopies();
  w.run(1);  // a size seen for the first time is drawn filtered
  const std::optional<engine::Image> filtered = w.renderer().lastFrame();
  EXPECT_EQ(copies.count(), 0u);
  w.run(2);  // by now the copy is made
  const std::optional<engine::Image> copied = w.renderer().lastFrame();
  EXPECT_EQ(copies.count(), 1u);
  w.renderer().removeOverlay(overlay);
  ASSERT_TRUE(filtered && copied);
  ASSERT_EQ(filtered->rgba.size(), copied->rgba.size());
  int largest = 0;
  for (size_t i = 0; i < filtered->rgba.size(); ++i) {
    largest = std::max(largest, std::abs(filtered->rgba[i] - copied->rgba[i]));
  }
  EXPECT_LE(largest, 2) << "the copy is filtered as the GPU filters";
}

}  // namespace
