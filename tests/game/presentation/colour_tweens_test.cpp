// The particle colour steps: the countdown and its log lines, the halfway step toward the palette, and the
// palettes that cannot step.

#include <gtest/gtest.h>

#include "engine/particle_system.hpp"
#include "game/presentation/changeColor.hpp"
#include "game/presentation/colorChanging.hpp"
#include "support/headless_engine.hpp"

using engine::Color;

namespace {

constexpr double kFrame = 0.25;

struct Tween {
  Tween(float timer, std::vector<Color> palette) {
    auto& object = engine->createObject("Fountain");
    ps = &object.addComponent<engine::ParticleSystem>();
    ps->startColor = Color{0, 0, 0, 0};
    steps = &object.addComponent<game::changeColor>();
    steps->ps = *ps;
    steps->timer = timer;
    steps->toThisColor = std::move(palette);
  }
  size_t logged() const { return engine->log().lines().size(); }
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  engine::ParticleSystem* ps = nullptr;
  game::changeColor* steps = nullptr;
};

TEST(ColourTweens, ACountdownLogsEveryFrameAndStepsHalfwayInTheFrameItRunsOut) {
  Tween t(0.5f, {Color{1, 1, 1, 1}});
  const size_t before = t.logged();
  t.engine->runFrame(kFrame);
  EXPECT_EQ(t.engine->log().lines().back(), "0.25");
  EXPECT_FLOAT_EQ(t.ps->startColor.r, 0);
  t.engine->runFrame(kFrame);  // the countdown reaches 0: logged, and the step is taken
  EXPECT_EQ(t.engine->log().lines().back(), "0");
  EXPECT_FLOAT_EQ(t.ps->startColor.r, 0.5f);
  // A single colour: each step halves the distance that is left.
  for (float expected : {0.75f, 0.875f, 0.9375f}) {
    t.engine->runFrame(kFrame);
    t.engine->runFrame(kFrame);
    EXPECT_FLOAT_EQ(t.ps->startColor.r, expected);
    EXPECT_FLOAT_EQ(t.ps->startColor.a, expected);
  }
  EXPECT_EQ(t.logged() - before, 8u);
}

TEST(ColourTweens, WithoutACountdownItStepsEveryFrameAndLogsNothing) {
  Tween t(0, {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}});
  const size_t before = t.logged();
  for (int i = 0; i < 40; ++i) t.engine->runFrame(kFrame);
  EXPECT_EQ(t.logged(), before);
  // Always halfway between what it had and a palette colour: the channels add up to one step at a time.
  const Color c = t.ps->startColor;
  EXPECT_NEAR(c.r + c.b, 1.0f, 1e-5f);
  EXPECT_NEAR(c.a, 1.0f, 1e-5f);
  EXPECT_GT(c.r, 0.0f);
  EXPECT_GT(c.b, 0.0f);
}

TEST(ColourTweens, AnEmptyPaletteOrNoEmitterChangesNothing) {
  Tween empty(0.25f, {});
  for (int i = 0; i < 8; ++i) empty.engine->runFrame(kFrame);
  EXPECT_EQ(empty.ps->startColor, (Color{0, 0, 0, 0}));

  Tween none(0.25f, {Color{1, 1, 1, 1}});
  none.steps->ps.reset();
  for (int i = 0; i < 8; ++i) none.engine->runFrame(kFrame);
  EXPECT_EQ(none.ps->startColor, (Color{0, 0, 0, 0}));

  // The second colour component only carries its fields.
  auto& still = none.engine->createObject("Still").addComponent<game::colorChanging>();
  still.colors = {Color{1, 0, 0, 1}};
  none.engine->runFrame(kFrame);
  EXPECT_EQ(still.colors.size(), 1u);
}

}  // namespace
