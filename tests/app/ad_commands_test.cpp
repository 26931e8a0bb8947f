// The ad emulator through the whole program: --ads sets it up or is refused with one line, and a script that
// presses a button under a full-screen ad is told why it cannot.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/program_run.hpp"
#include "support/temp_dir.hpp"

using testing_support::ProgramRun;
using testing_support::runProgram;

namespace {

ProgramRun play(const testing_support::TempDir& dir, const std::string& script, const std::string& plan) {
  const std::string path = dir.file("ads.script");
  { std::ofstream(path) << script; }
  std::vector<std::string> args = {"--headless", "--seed", "1", "--data-dir", dir.file("data"), "--script", path};
  if (!plan.empty()) args.insert(args.end(), {"--ads", plan});
  return runProgram(args);
}

TEST(AdCommands, ThePlanSetsTheEmulatorAndAMalformedOneIsRefused) {
  testing_support::TempDir dir;
  // The tutorial's ad fails as the plan says: its message is logged and the menu opens.
  const ProgramRun failing = play(dir,
                           "press SkipButton\n"
                           "seconds 0.3\n"
                           "expect log \"HandleFailedToReceiveAd event received with message: Out of ads\"\n"
                           "expect scene startMenu\n",
                           "*:fill=1;featherline/interstitial/tutorial:fail=Out of ads,delay=0.2");
  EXPECT_EQ(failing.status, 0) << failing.err;
  const ProgramRun refused = play(dir, "frames 1\n", "*:view=maybe");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--ads: \"*:view=maybe\" view takes watch, close or fail, e.g. view=close"),
            std::string::npos)
      << refused.err;
}

TEST(AdCommands, AButtonUnderAFullScreenAdCannotBePressed) {
  testing_support::TempDir dir;
  const ProgramRun run = play(dir, "press SkipButton\nseconds 0.6\npress SkipButton\n", "");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(":3: expected \"SkipButton\" to be pressable, got covered by a full-screen ad "
                         "(featherline/interstitial/tutorial)"),
            std::string::npos)
      << run.err;
}

}  // namespace
