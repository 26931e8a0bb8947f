// A run recorded in a window plays back in a window (and headless): the replay's last frame, written by
// --screenshot, is the very picture the recorded run ended with.

#include <gtest/gtest.h>

#include <fstream>

#include "backends/png/png_file.hpp"
#include "support/game_binary.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::readText;

int runGame(const std::string& arguments, const std::string& outFile) {
  return testing_support::runGameBinary(arguments, ">" + outFile + " 2>&1");
}

TEST(Windowed, AReplayInAWindowEndsOnThePictureTheRecordedRunEndedOn) {
  testing_support::TempDir dir;
  // The portrait run turns the window upright on its first frame: the turn is replayed too.
  std::ofstream(dir.file("play.script")) << "tilt 0.7\ntouches 1\nframes 80\ntilt -0.5\ntouches 0\nframes 80\n";
  ASSERT_EQ(
      runGame("--scene thirdMode --seed 4 --data-dir " + dir.file("player") + " --script " + dir.file("play.script") +
                  " --record " + dir.file("run.replay") + " --screenshot " + dir.file("recorded.png"),
              dir.file("out.txt")),
      0)
      << readText(dir.file("out.txt"));
  EXPECT_NE(readText(dir.file("run.replay")).find("\nrecorded window\n"), std::string::npos);

  ASSERT_EQ(runGame("--replay " + dir.file("run.replay") + " --data-dir " + dir.file("maintainer") + " --screenshot " +
                        dir.file("replayed.png"),
                    dir.file("out.txt")),
            0)
      << readText(dir.file("out.txt"));
  EXPECT_NE(readText(dir.file("out.txt")).find("replay: 160 frames played back as recorded"), std::string::npos)
      << readText(dir.file("out.txt"));
  std::string error;
  const std::optional<engine::Image> recorded = engine::readPng(dir.file("recorded.png"), error);
  const std::optional<engine::Image> replayed = engine::readPng(dir.file("replayed.png"), error);
  ASSERT_TRUE(recorded && replayed) << error;
  EXPECT_EQ(replayed->width, 540);
  EXPECT_EQ(replayed->height, 960);
  EXPECT_EQ(replayed->width, recorded->width);
  EXPECT_EQ(replayed->height, recorded->height);
  EXPECT_TRUE(replayed->rgba == recorded->rgba) << "the replay's last frame differs from the recorded one";

  ASSERT_EQ(runGame("--headless --replay " + dir.file("run.replay") + " --data-dir " + dir.file("maintainer"),
                    dir.file("out.txt")),
            0)
      << readText(dir.file("out.txt"));
}

}  // namespace
