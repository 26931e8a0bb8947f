// What the player sees of the data folder through the game: the lines on standard error when a save is moved
// aside, when the folder is refused and when the log cannot be written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/program_run.hpp"
#include "support/store_files.hpp"
#include "support/temp_dir.hpp"

using namespace testing_support;

namespace {

ProgramRun playTwoFrames(const std::string& dataDir) {
  return runProgram({"--headless", "--scene", "empty", "--frames", "2", "--data-dir", dataDir});
}

TEST(DataFolder, TheLinesAboutTheSaveAndTheLogReachStandardError) {
  TempDir dir;
  // A damaged save: the line that it was moved aside used to go to log.txt only.
  std::ofstream(dir.file("prefs.sqlite3")) << "not a database";
  // And the log is a link to someone else's file, which used to get the log appended.
  const std::string target = dir.file("elsewhere.txt");
  std::ofstream(target) << "keep me\n";
  ASSERT_EQ(symlink(target.c_str(), dir.file("log.txt").c_str()), 0);

  ProgramRun run = playTwoFrames(dir.path().string());
  EXPECT_EQ(run.status, 0);
  const auto aside = namesStartingWith(dir.path(), "prefs.sqlite3.broken-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(run.err, "featherline: the log is kept in memory only (\"" + dir.file("log.txt") +
                         "\" is a symbolic link, which the game does not follow)\n"
                         "featherline: Saved progress \"" +
                         dir.file("prefs.sqlite3") + "\" is damaged (file is not a database); it was moved to \"" +
                         dir.file(aside[0]) + "\" and the game starts from defaults\n");
  EXPECT_EQ(fileBytes(target), "keep me\n");
}

TEST(DataFolder, AFolderOthersCanWriteIsRefusedAndNothingIsWrittenThere) {
  TempDir dir;
  chmod(dir.path().c_str(), 0777);
  ProgramRun run = playTwoFrames(dir.path().string());
  EXPECT_EQ(run.status, 0);  // the game plays, from memory
  EXPECT_EQ(run.err, "featherline: the data folder \"" + dir.path().string() +
                         "\" can be written by other users (mode 777); make it private with chmod 700 \"" +
                         dir.path().string() + "\"; progress and the log will not be kept\n");
  EXPECT_TRUE(namesStartingWith(dir.path(), "").empty());
}

}  // namespace
