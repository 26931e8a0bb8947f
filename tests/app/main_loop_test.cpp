// The main loop: suspension and the first frame after it; each frame is shown only after the commands between
// frames have looked at it.

#include "app/main_loop.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/script.hpp"
#include "app/script_driver.hpp"
#include "engine/engine.hpp"
#include "engine/host.hpp"
#include "engine/render.hpp"
#include "support/recorder.hpp"

namespace {

// A window whose clock and minimised state the test plays: frames 1-3 normal, then 5 polls minimised while
// 100 s pass, then normal again.
class FakeWindow : public engine::Host {
 public:
  int polls = 0;
  double clock = 0;
  bool pumpEvents(engine::Engine&) override {
    ++polls;
    if (polls >= 4 && polls < 9) clock += 20.0;
    return polls < 12;
  }
  bool suspended() const override { return polls >= 4 && polls < 9; }
  void waitForEvents() override { ++waits; }
  double now() override {
    clock += 0.025;  // every frame takes 25 ms of real time
    return clock;
  }
  void present(engine::Engine&) override {}
  int waits = 0;
};

struct CountingBackend : engine::PrefsBackend {
  int commits = 0;
  std::vector<engine::PrefEntry> load() override { return {}; }
  bool commit(const std::vector<engine::PrefEntry>&, std::string&) override {
    ++commits;
    return true;
  }
};

// Writes after the frame's commit, as an ad event arriving late would: only the suspension saves it.
struct LateWriter : engine::Service {
  void endFrame(engine::Engine& engine) override {
    if (engine.time().frameCount() == 3) engine.prefs().setInt("late", 1);
  }
};

TEST(MainLoop, ASuspendedWindowRunsNoFrameCommitsOnceAndResumesWithOneNormalFrame) {
  testing_support::Journal journal;
  engine::Engine engine;
  auto backend = std::make_unique<CountingBackend>();
  CountingBackend& counter = *backend;
  engine.prefs().attach(std::move(backend));
  engine.install(std::make_unique<LateWriter>());
  auto& recorder = testing_support::addRecorder(engine, journal, "R");
  std::vector<double> frameTimes;
  recorder.whenUpdate = [&](testing_support::Recorder& self) {
    frameTimes.push_back(self.time().unscaledDeltaTime());
    // A write in the frame before the suspension is saved by that frame; one just before it by suspend().
    if (frameTimes.size() == 3) self.prefs().setInt("Score", 5);
  };
  FakeWindow window;
  app::LoopSettings settings;
  app::runMainLoop(engine, window, settings, nullptr);

  ASSERT_EQ(frameTimes.size(), 6u);             // 3 before, 3 after
  EXPECT_DOUBLE_EQ(frameTimes[0], 1.0 / 60.0);  // the very first frame is a normal one too
  EXPECT_NEAR(frameTimes[1], 0.025, 1e-9);
  EXPECT_DOUBLE_EQ(frameTimes[3], 1.0 / 60.0);  // not the 100 s away
  EXPECT_NEAR(frameTimes[4], 0.025, 1e-9);
  EXPECT_EQ(window.waits, 5);
  EXPECT_EQ(counter.commits, 2);  // the end of frame 3, then the suspension
  EXPECT_EQ(engine.prefs().pendingWrites(), 0u);
}

// A browser runs no turn while its page is hidden, so the page tells the loop between two turns; the turn after
// counts as one normal frame, however long the page was away, and a second hiding saves nothing twice.
TEST(MainLoop, APageHiddenBetweenTurnsIsSavedAtOnceAndResumesWithOneNormalFrame) {
  testing_support::Journal journal;
  engine::Engine engine;
  auto backend = std::make_unique<CountingBackend>();
  CountingBackend& counter = *backend;
  engine.prefs().attach(std::move(backend));
  auto& recorder = testing_support::addRecorder(engine, journal, "R");
  std::vector<double> frameTimes;
  recorder.whenUpdate = [&](testing_support::Recorder& self) { frameTimes.push_back(self.time().unscaledDeltaTime()); };
  struct PageHost : engine::Host {
    double clock = 0;
    bool pumpEvents(engine::Engine&) override { return true; }
    bool suspended() const override { return false; }
    void waitForEvents() override {}
    double now() override { return clock += 0.02; }
    void present(engine::Engine&) override {}
  } page;
  app::MainLoop loop(engine, page, app::LoopSettings{}, nullptr);
  ASSERT_EQ(loop.step(), app::MainLoop::Turn::Ran);
  ASSERT_EQ(loop.step(), app::MainLoop::Turn::Ran);
  engine.prefs().setInt("Coins Cost", 40);  // written by an event handled between turns
  const int before = counter.commits;
  loop.suspendNow();
  loop.suspendNow();
  EXPECT_EQ(counter.commits, before + 1);
  EXPECT_EQ(engine.prefs().pendingWrites(), 0u);
  page.clock += 300.0;  // five minutes in another tab
  ASSERT_EQ(loop.step(), app::MainLoop::Turn::Ran);
  ASSERT_EQ(loop.step(), app::MainLoop::Turn::Ran);
  ASSERT_EQ(frameTimes.size(), 4u);
  EXPECT_DOUBLE_EQ(frameTimes[2], 1.0 / 60.0);
  EXPECT_NEAR(frameTimes[3], 0.02, 1e-9);
}

struct JournalRenderer : engine::Renderer {
  testing_support::Journal* journal = nullptr;
  bool draws() const override { return true; }
  void render(engine::Engine&) override { journal->add("draw"); }
  std::optional<engine::Image> lastFrame() override { return std::nullopt; }
};

struct JournalHost : engine::Host {
  testing_support::Journal* journal = nullptr;
  bool pumpEvents(engine::Engine&) override { return true; }
  bool suspended() const override { return false; }
  void waitForEvents() override {}
  double now() override { return 0; }
  void present(engine::Engine&) override { journal->add("present"); }
};

TEST(MainLoop, AFrameIsShownAfterTheCommandsBetweenFramesHaveSeenItAndBeforeTheNextFrameRuns) {
  testing_support::Journal journal;
  engine::Engine engine;
  auto renderer = std::make_unique<JournalRenderer>();
  renderer->journal = &journal;
  engine.install<engine::Renderer>(std::move(renderer));
  std::string error;
  std::optional<app::Script> script = app::parseScript("frames 2\nscreenshot shot.png\nframes 1\n", "t.script", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out, err;
  app::ScriptDriver driver(std::move(*script), engine, out, err);
  driver.setHandler<app::verbs::Screenshot>([&journal](const app::verbs::Screenshot&, app::ScriptDriver&) {
    journal.add("look");
    return app::CommandResult::done();
  });
  JournalHost host;
  host.journal = &journal;
  app::LoopSettings settings;
  settings.fixedFrameTime = 1.0 / 60;
  EXPECT_EQ(app::runMainLoop(engine, host, settings, &driver), 0) << err.str();
  // The last frame is left waiting for the caller, which may want its picture too.
  EXPECT_EQ(journal.all(), "present draw present draw look present draw");
}

}  // namespace
