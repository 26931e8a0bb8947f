// What a recording keeps: the player resizing the window between frames, and a turn that the window fits
// into a small display, are recorded, and the replay reports those very sizes (over a headless screen that
// would give others), frame by frame and right after the turn; input from outside the frames is kept, and
// what the game feeds itself in a frame is not (the replay's frame feeds it again).

#include <gtest/gtest.h>

#include <vector>

#include "app/replay_file.hpp"
#include "app/replay_player.hpp"
#include "app/replay_recorder.hpp"
#include "engine/screen.hpp"
#include "support/headless_engine.hpp"
#include "support/temp_dir.hpp"

namespace {

// A window that the player resizes and that a turn fits into a display of 700 pixels' height.
class FakeWindowScreen final : public engine::Screen {
 public:
  int width() const override { return m_width; }
  int height() const override { return m_height; }
  engine::Orientation orientation() const override { return m_orientation; }
  void setOrientation(engine::Orientation orientation) override {
    m_orientation = orientation;
    if (orientation == engine::Orientation::Portrait) resize(394, 700);
  }
  void resize(int width, int height) {
    m_width = width;
    m_height = height;
  }

 private:
  int m_width = 960;
  int m_height = 540;
  engine::Orientation m_orientation = engine::Orientation::LandscapeLeft;
};

app::ScreenSize sizeOf(const engine::Engine& engine) {
  const auto& screen = engine.service<engine::Screen>();
  return {screen.width(), screen.height()};
}

// What a frame's components see: the size at its start, and the size right after a turn in frame 3.
std::vector<app::ScreenSize> playFrames(engine::Engine& engine, app::FrameObserver& frames, FakeWindowScreen* window) {
  std::vector<app::ScreenSize> seen;
  for (int frame = 0; frame < 5; ++frame) {
    if (window && frame == 2) window->resize(1200, 500);  // between frames, as a window's resize comes
    double seconds = 1.0 / 60.0;
    frames.beforeFrame(seconds);
    seen.push_back(sizeOf(engine));
    if (frame == 3) {
      engine.service<engine::Screen>().setOrientation(engine::Orientation::Portrait);
      seen.push_back(sizeOf(engine));
    }
    frames.afterFrame(seconds);
  }
  return seen;
}

TEST(ReplayScreen, AReplayReportsTheSizesTheRecordedWindowHad) {
  testing_support::TempDir dir;
  std::string error;
  std::vector<app::ScreenSize> recordedSizes;
  {
    auto recorder = app::ReplayRecorder::create(dir.file("r.replay"), error);
    ASSERT_TRUE(recorder) << error;
    auto engine = testing_support::makeHeadlessEngine();
    auto window = std::make_unique<FakeWindowScreen>();
    FakeWindowScreen* fake = window.get();
    engine->install<engine::Screen>(recorder->wrapScreen(std::move(window)));
    recorder->listen(engine->service<engine::Input>());
    recorder->start({});
    recorder->begin();
    recordedSizes = playFrames(*engine, *recorder, fake);
    ASSERT_TRUE(recorder->finish(*engine, error)) << error;
  }
  const std::vector<app::ScreenSize> expected = {{960, 540},  {960, 540}, {1200, 500},
                                                 {1200, 500}, {394, 700}, {394, 700}};
  ASSERT_EQ(recordedSizes, expected);

  const auto replay = app::loadReplay(dir.file("r.replay"), error);
  ASSERT_TRUE(replay) << error;
  auto engine = testing_support::makeHeadlessEngine();
  app::ReplayPlayer player(*replay, *engine);
  engine->install<engine::Screen>(player.wrapScreen(std::make_unique<engine::HeadlessScreen>()));
  EXPECT_EQ(playFrames(*engine, player, nullptr), expected);
  EXPECT_TRUE(player.finished());
}

TEST(ReplayRecorder, KeepsTheInputFedBetweenFramesAndNotWhatTheGameFeedsItselfInAFrame) {
  testing_support::TempDir dir;
  std::string error;
  auto recorder = app::ReplayRecorder::create(dir.file("r.replay"), error);
  ASSERT_TRUE(recorder) << error;
  auto engine = testing_support::makeHeadlessEngine();
  engine->install<engine::Screen>(recorder->wrapScreen(std::make_unique<engine::HeadlessScreen>()));
  auto& input = engine->service<engine::Input>();
  recorder->listen(input);
  recorder->start({});
  input.setTiltTuning({1.5f, 0.0f, 0.0f, false});  // the first scene applies the saved tuning
  recorder->begin();
  for (int frame = 0; frame < 2; ++frame) {
    input.setTiltTuning({});  // a bot steers with the tilt as it comes, before each frame
    input.setDeviceAcceleration({0.5f, 0.0f, 0.0f});
    double seconds = 1.0 / 60.0;
    recorder->beforeFrame(seconds);
    if (frame == 0) input.setTiltTuning({1.5f, 0.0f, 0.0f, false});  // a scene built at the frame's end
    recorder->afterFrame(seconds);
  }
  ASSERT_TRUE(recorder->finish(*engine, error)) << error;

  const auto replay = app::loadReplay(dir.file("r.replay"), error);
  ASSERT_TRUE(replay) << error;
  ASSERT_EQ(replay->frames.size(), 2u);
  for (const app::ReplayFrame& frame : replay->frames) {
    ASSERT_EQ(frame.inputs.size(), 2u);
    EXPECT_EQ(frame.inputs[0].kind, engine::InputFeed::Kind::Tuning);
    EXPECT_EQ(frame.inputs[0].value.x, 1.0f);
    EXPECT_EQ(frame.inputs[1].kind, engine::InputFeed::Kind::Acceleration);
  }
}

}  // namespace
