// Recordings of runs: a seeded run recorded with input plays back to the same saves and the same place of the
// player, leaving the replaying player's own save alone; a replay whose input differs says so; the command
// line refuses a bad recording before anything runs.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/headless_host.hpp"
#include "app/main_loop.hpp"
#include "app/options.hpp"
#include "app/replay_file.hpp"
#include "app/replay_player.hpp"
#include "app/replay_state.hpp"
#include "app/services.hpp"
#include "backends/sqlite/sqlite_prefs.hpp"
#include "engine/engine.hpp"
#include "game/progress/keys.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/program_run.hpp"
#include "support/replay_fixture.hpp"
#include "support/temp_dir.hpp"

using testing_support::TempDir;

namespace {

using testing_support::runProgram;

using testing_support::asMap;
using testing_support::Saved;
using testing_support::smallRecording;

Saved savedIn(const std::string& dataDir) {
  engine::Prefs prefs;
  engine::attachSqlitePrefs(prefs, dataDir, nullptr);
  return asMap(app::savedValues(prefs));
}

void saveInto(const std::string& dataDir, const Saved& values) {
  engine::Prefs prefs;
  engine::attachSqlitePrefs(prefs, dataDir, nullptr);
  for (const auto& [key, value] : values) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
      prefs.setInt(key, *number);
    } else {
      prefs.setString(key, std::get<std::string>(value));
    }
  }
  prefs.commitAtExit();
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Steers, flies, lets go and touches with two fingers: a run that input changes.
constexpr const char* kPlayScript =
    "tilt 0.6\ntouches 1\nframes 90\ntilt -0.8\ntouches 0\nkey Space down\nframes 60\nkey Space up\n"
    "pointer 0.7 0.5\ntouches 2\nframes 120\ntouches 0\ntilt 0.2\nframes 200\n";

// A save that the recorded run starts from, a key of odd characters among it.
const Saved kStartSave = {{std::string(progress::kCoinsCost), int32_t{500}},
                          {std::string(progress::kHasSeenTutorial), std::string(progress::kTutorialSeen)},
                          {"odd \"key\"\n", std::string("two\nlines \\ \x01 end")}};

class Recorded : public testing::Test {
 protected:
  void SetUp() override {
    saveInto(dir.file("player"), kStartSave);
    std::ofstream(dir.file("play.script")) << kPlayScript;
    const auto run = runProgram({"--headless", "--seed", "11", "--scene", "secondMode", "--script",
                                 dir.file("play.script"), "--record", recording(), "--data-dir", dir.file("player")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("--replay " + recording()), std::string::npos) << run.out;
  }
  std::string recording() const { return dir.file("run.replay"); }

  TempDir dir;
};

TEST_F(Recorded, ItsReplayEndsWithTheSameSavesAndThePlayerInTheSamePlace) {
  std::string error;
  const std::optional<app::Replay> replay = app::loadReplay(recording(), error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->start.seed, 11u);
  EXPECT_EQ(asMap(replay->start.saved), kStartSave);
  const Saved savedAfterRecording = savedIn(dir.file("player"));
  EXPECT_EQ(asMap(replay->end.saved), savedAfterRecording);
  ASSERT_GT(std::get<int32_t>(savedAfterRecording.at(std::string(progress::kScore))), 0);
  ASSERT_TRUE(replay->end.player);

  // Played back through the recorded input alone, on an engine of its own.
  engine::Engine engine(replay->start.seed);
  app::ReplayPlayer player(*replay, engine);
  player.restoreSaves(engine.prefs());
  app::Options options;
  options.ads = replay->start.ads;
  options.replay = recording();
  app::installHeadlessServices(engine, options,
                               [&player](auto screen) { return player.wrapScreen(std::move(screen)); });
  scenes::registerScenes(engine.scenes());
  ASSERT_TRUE(engine.loadSceneNow(replay->start.scene));
  app::HeadlessHost host;
  app::LoopSettings settings;
  settings.fixedFrameTime = 0.5;  // the recorded frame times, not these, must rule
  EXPECT_EQ(app::runMainLoop(engine, host, settings, nullptr, &player), 0);
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(asMap(app::savedValues(engine.prefs())), savedAfterRecording);
  const engine::Vec3 at = engine.findFirstWithTag("Player")->transform().position();
  EXPECT_EQ(at.x, replay->end.player->x);
  EXPECT_EQ(at.y, replay->end.player->y);
  EXPECT_EQ(at.z, replay->end.player->z);
  EXPECT_EQ(player.difference(), "");
  engine.shutdown();
}

TEST_F(Recorded, FromTheCommandLineItPlaysBackWithoutTouchingTheReplayingPlayersSave) {
  const Saved mine = {{std::string(progress::kCoinsCost), int32_t{3}}, {"Mine", std::string("keep")}};
  saveInto(dir.file("maintainer"), mine);
  const auto run = runProgram({"--headless", "--replay", recording(), "--data-dir", dir.file("maintainer")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("frames played back as recorded"), std::string::npos) << run.out;
  EXPECT_EQ(savedIn(dir.file("maintainer")), mine);

  // Stopped early by --frames: no verdict, nothing wrong.
  const auto early =
      runProgram({"--headless", "--replay", recording(), "--frames", "30", "--data-dir", dir.file("maintainer")});
  EXPECT_EQ(early.status, 0) << early.err;
  EXPECT_NE(early.out.find("stopped after 30 of 470 frames"), std::string::npos) << early.out;
}

TEST_F(Recorded, AReplayWhoseInputWasChangedSaysThatItWentAnotherWay) {
  std::string text = read(recording());
  const size_t tilt = text.find("\ntilt 0.2 0 0\n");
  ASSERT_NE(tilt, std::string::npos);
  text.replace(tilt, 14, "\ntilt 0.9 0 0\n");
  std::ofstream(dir.file("changed.replay"), std::ios::binary) << text;
  const auto run = runProgram({"--headless", "--replay", dir.file("changed.replay"), "--data-dir", dir.file("d")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("the replay ended otherwise than its recording (the player ended at"), std::string::npos)
      << run.err;
}

TEST(Replay, ABotsRunOnATunedTiltPlaysBackAsRecorded) {
  // The bot steers with the tilt as it comes, whatever the save says: its tuning, fed before each frame, is
  // part of the recording, while the saved tuning that each scene applies is the game's own.
  TempDir dir;
  saveInto(dir.file("player"), {{std::string(progress::kTiltSensitivity), int32_t{180}},
                                {std::string(progress::kTiltInvert), int32_t{1}}});
  const auto bot = runProgram({"--headless", "--bot", "careful", "--seed", "3", "--frames", "400", "--record",
                               dir.file("bot.replay"), "--data-dir", dir.file("player")});
  ASSERT_EQ(bot.status, 0) << bot.err;
  const auto run = runProgram({"--headless", "--replay", dir.file("bot.replay"), "--data-dir", dir.file("d")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("frames played back as recorded"), std::string::npos) << run.out;
}

TEST(Replay, TheCommandLineRefusesABadReplayBeforeAnythingRuns) {
  TempDir dir;
  const std::string good = smallRecording();
  std::ofstream(dir.file("cut.replay"), std::ios::binary) << good.substr(0, good.size() - 4);
  std::ofstream(dir.file("v9.replay"), std::ios::binary) << "featherline-replay 9\n";
  const std::pair<std::string, std::string> cases[] = {
      {dir.file("cut.replay"), "featherline: the replay \"" + dir.file("cut.replay") + "\" is cut off after frame 2"},
      {dir.file("v9.replay"), "is of format version 9; this game plays version 1"},
      {dir.file("missing.replay"), "cannot read the replay"},
      {dir.path().string(), "is not a regular file"},
  };
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(file);
    const auto run = runProgram({"--headless", "--replay", file, "--data-dir", dir.file("d")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // A replay brings its own seed and input; a recording needs a file it can write.
  EXPECT_EQ(runProgram({"--headless", "--replay", dir.file("cut.replay"), "--seed", "3"}).status, 2);
  EXPECT_EQ(runProgram({"--headless", "--replay", dir.file("cut.replay"), "--record", dir.file("x")}).status, 2);
  const auto unwritable = runProgram({"--headless", "--frames", "1", "--record", dir.file("no/such/folder/r")});
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.err.find("cannot write the recording"), std::string::npos) << unwritable.err;
}

}  // namespace
