// What the player sets in the Controls panel and the best score are there at the next launch: the game plays a
// script that sets them through the real scenes, ends, and a second launch on the same data folder (a real
// SQLite save in a temporary folder) shows them and steers with them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "support/temp_dir.hpp"

using testing_support::TempDir;

namespace {

struct GameRun {
  int status = -1;
  std::string err;
};

GameRun playScript(const TempDir& dir, const std::string& script) {
  const std::string data = dir.file("data");
  const char* argv[] = {"featherline", "--headless", "--seed",   "1",
                        "--data-dir",  data.c_str(), "--script", script.c_str()};
  std::ostringstream out, err;
  GameRun run;
  run.status = app::runGame(8, argv, out, err);
  run.err = err.str();
  return run;
}

TEST(SavedSettings, TheTiltSettingsSurviveARestart) {
  TempDir dir;
  // 150 %, inverted, levelled at a quarter tilt to the right.
  GameRun first = playScript(dir, FEATHERLINE_SOURCE_DIR "/tests/scripts/controls_tilt.script");
  ASSERT_EQ(first.status, 0) << first.err;

  const std::string again = dir.file("again.script");
  std::ofstream(again) << "scene startMenu\n"
                          "seconds 2.6\n"
                          "press SettingsButton\n"
                          "seconds 0.5\n"
                          "press ControlsButton\n"
                          "expect text SensitivityValue \"150 %\"\n"
                          "expect text InvertButton/Label \"ON\"\n"
                          "expect text CalibrationNote \"Your level pose is kept\"\n"
                          "scene secondMode\n"
                          "tilt 0.05\n"
                          "frames 60\n"
                          // 0.2 left of level, inverted and half as strong again: 0.3 of full tilt to the right.
                          "expect position Player x > 4.49\n"
                          "expect position Player x < 4.51\n";
  GameRun second = playScript(dir, again);
  EXPECT_EQ(second.status, 0) << second.err;
}

TEST(SavedSettings, TheBestScoreSurvivesARestart) {
  TempDir dir;
  GameRun first = playScript(dir, FEATHERLINE_SOURCE_DIR "/tests/scripts/run_best_score.script");  // ends at 55
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string again = dir.file("again.script");
  std::ofstream(again) << "scene startMenu\n"
                          "expect text BestScore/Value \"Best 55\"\n";
  GameRun second = playScript(dir, again);
  EXPECT_EQ(second.status, 0) << second.err;
}

}  // namespace
