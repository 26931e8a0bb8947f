// Frame time, time scale and the number of physics steps per frame.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "support/frames.hpp"
#include "support/recorder.hpp"

using engine::Engine;
using testing_support::addRecorder;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

using testing_support::kFrame;

TEST(FrameTime, StepsPerFrameFollowTheScaledTimeForEveryScaleAndStepLength) {
  const double scales[] = {1.0, 0.3, 0.09, 0.0};
  const double steps[] = {0.02, 0.006, 0.002};
  for (double scale : scales) {
    for (double step : steps) {
      SCOPED_TRACE("scale " + std::to_string(scale) + " step " + std::to_string(step));
      Engine engine;
      engine.time().setTimeScale(scale);
      engine.time().setFixedDeltaTime(step);
      int total = 0;
      for (int frame = 1; frame <= 120; ++frame) {
        engine.runFrame(kFrame);
        total += engine.physicsStepsLastFrame();
        // Every step that is due by the end of a frame has run in it, and no more.
        const int due = static_cast<int>(std::floor(frame * kFrame * scale / step + 1e-6));
        ASSERT_EQ(total, due) << "after frame " << frame;
      }
      EXPECT_NEAR(engine.time().time(), 120 * kFrame * scale, 1e-9);
    }
  }
}

TEST(FrameTime, AStepLengthChangedDuringAStepTakesEffectFromTheNextStep) {
  Journal journal;
  Engine engine;
  Recorder& r = addRecorder(engine, journal, "R");
  std::vector<double> lengths;
  r.whenFixedUpdate = [&](Recorder& self) {
    lengths.push_back(self.time().deltaTime());
    self.time().setFixedDeltaTime(0.002);
  };
  engine.runFrame(0.04);
  ASSERT_EQ(lengths.size(), 11u);  // one step of 0.02, then the other 0.02 s in steps of 0.002
  EXPECT_DOUBLE_EQ(lengths[0], 0.02);
  EXPECT_DOUBLE_EQ(lengths[1], 0.002);
  // Outside the step, deltaTime is the frame's again.
  EXPECT_DOUBLE_EQ(engine.time().deltaTime(), 0.04);
}

TEST(FrameTime, OneFrameNeverCoversMoreThanAThirdOfASecond) {
  struct Case {
    double frameTime, scale;
    double deltaTime;
    int steps;
  };
  const Case cases[] = {
      {1.0, 1.0, 1.0 / 3.0, 16},   // 17 steps of 0.02 would be 0.34 s
      {0.25, 1.0, 0.25, 12},
      {1.0 / 3.0, 3.0, 1.0, 16},   // a time scale above 1 does not pile up steps either
  };
  for (const Case& c : cases) {
    Engine engine;
    engine.time().setTimeScale(c.scale);
    engine.runFrame(c.frameTime);
    EXPECT_NEAR(engine.time().deltaTime(), c.deltaTime, 1e-12);
    EXPECT_EQ(engine.physicsStepsLastFrame(), c.steps);
    EXPECT_DOUBLE_EQ(engine.time().unscaledDeltaTime(), c.frameTime);
  }
  // What the cap dropped does not come back in the next frame.
  Engine engine;
  engine.time().setTimeScale(3.0);
  engine.runFrame(1.0 / 3.0);
  engine.time().setTimeScale(1.0);
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.physicsStepsLastFrame(), 0);
}

TEST(FrameTime, UnscaledTimeRunsOnWhileTimeScaleZeroStopsGameTime) {
  Journal journal;
  Engine engine;
  Recorder& r = addRecorder(engine, journal, "R");
  double realTimer = 1.0, gameTimer = 1.0;
  r.whenUpdate = [&](Recorder& self) {
    realTimer -= self.time().unscaledDeltaTime();
    gameTimer -= self.time().deltaTime();
  };
  engine.time().setTimeScale(0.0);
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_NEAR(realTimer, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(gameTimer, 1.0);
  EXPECT_EQ(journal.all().find("fixedUpdate"), std::string::npos);
  EXPECT_NEAR(engine.time().unscaledTime(), 1.0, 1e-9);
  EXPECT_EQ(engine.time().frameCount(), 60);
}

TEST(FrameTime, InvalidSettingsAreRefusedWithALogLine) {
  Engine engine;
  engine.time().setTimeScale(-1.0);
  EXPECT_EQ(engine.time().timeScale(), 0.0);
  engine.time().setFixedDeltaTime(0.0);
  EXPECT_EQ(engine.time().fixedDeltaTime(), 0.02);
  engine.time().setFixedDeltaTime(1e-9);
  EXPECT_EQ(engine.time().fixedDeltaTime(), engine::Time::kMinFixedDeltaTime);
  EXPECT_TRUE(engine.log().contains("Time scale -1 refused: it must be 0 or more; using 0"));
  EXPECT_TRUE(engine.log().contains("Physics step length 0 refused: it must be above 0; keeping 0.02"));
}

}  // namespace
