// Pickups and hazards told apart without their colours: a run frame, drawn in a
// real window and turned to grey, shows the barriers and fans striped (the grey
// level swings again and again across them) and the coins smooth (at most one
// or two swings across their round faces).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/camera.hpp"
#include "support/window_fixture.hpp"

namespace {

float grey(const engine::Image &image, int x, int y) {
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  const uint8_t *p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
}

// How often the grey level swings by more than 40 of 255 along a line across
// `half` pixels each side of a point, in steps of two pixels.
int swings(const engine::Image &image, engine::Vec2 at, int half) {
  int count = 0;
  float last = grey(image, static_cast<int>(at.x) - half, static_cast<int>(at.y));
  bool rising = false, started = false;
  for (int dx = -half + 2; dx <= half; dx += 2) {
    const float g = grey(image, static_cast<int>(at.x) + dx, static_cast<int>(at.y));
    if (std::abs(g - last) > 40) {
      const bool up = g > last;
      if (!started || up != rising) ++count;
      started = true;
      rising = up;
      last = g;
    } else if ((g > last) == rising) {
      last = g;  // follows a slope without counting it twice
    }
  }
  return count;
}

// The nearest object with `tag` between `near` and `far` metres ahead of the
// camera, where it is drawn.
std::optional<engine::Vec2> ahead(engine::Engine &engine, const char *tag, float near, float far) {
  const engine::Camera *camera = engine::Camera::main(engine);
  std::optional<engine::Vec2> best;
  float bestDepth = far;
  for (engine::GameObject *object : engine.findWithTag(tag)) {
    const engine::Vec3 p = camera->worldToScreenPoint(object->transform().position());
    if (p.z < near || p.z > bestDepth || p.x < 60 || p.x > 900 || p.y < 60 || p.y > 480) continue;
    bestDepth = p.z;
    best = engine::Vec2(p.x, p.y);
  }
  return best;
}

TEST(Windowed, InGreyTheHazardsAreStripedAndThePickupsSmooth) {
  auto w = testing_support::WindowedEngine::open(3);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w.engine->loadSceneNow("secondMode"));
  int hazards = 0, pickups = 0;
  for (int frame = 0; frame < 1800 && (hazards < 2 || pickups < 2); frame += 20) {
    w.run(20);
    std::optional<engine::Image> picture = w.renderer().lastFrame();
    ASSERT_TRUE(picture);
    if (auto hazard = ahead(*w.engine, "Obstacle", 12, 30)) {
      EXPECT_GE(swings(*picture, *hazard, 40), 4) << "a hazard at " << hazard->x << ", " << hazard->y;
      ++hazards;
    }
    if (auto coin = ahead(*w.engine, "coin", 8, 20)) {
      EXPECT_LE(swings(*picture, *coin, 10), 2) << "a coin at " << coin->x << ", " << coin->y;
      ++pickups;
    }
  }
  EXPECT_GE(hazards, 2);
  EXPECT_GE(pickups, 2);
}

}  // namespace
