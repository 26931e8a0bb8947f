// log.txt: bounded by a roll-over to log.1.txt, never written through a link, private.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/log.hpp"
#include "support/store_files.hpp"
#include "support/temp_dir.hpp"

using testing_support::fileBytes;
using testing_support::modeOf;
using testing_support::TempDir;

namespace {

// Lines of the game's own shape and sizes, numbered so that every one can be told apart.
std::string lineNumber(int n) { return "Timer is reading:" + std::to_string(n) + std::string(n % 40, '.'); }

TEST(LogFile, At4MBTheFileRollsOverToLog1KeepingOneOldFileAndWholeLines) {
  TempDir dir;
  const std::string path = dir.file("log.txt");
  const std::string old = dir.file("log.1.txt");
  EXPECT_EQ(engine::Log::rolledPath(path), old);
  std::string all;
  int n = 0;
  {
    engine::Log log;
    ASSERT_TRUE(log.openFile(path));
    // A little over two limits: the file rolls over twice, and the first old file is replaced.
    while (all.size() < 2 * engine::Log::kFileLimit + 1000) {
      const std::string line = lineNumber(++n);
      log.write(line);
      all += line + "\n";
    }
  }
  const std::string current = fileBytes(path);
  const std::string previous = fileBytes(old);
  EXPECT_LE(current.size(), engine::Log::kFileLimit);
  EXPECT_LE(previous.size(), engine::Log::kFileLimit);
  EXPECT_GT(previous.size(), engine::Log::kFileLimit - 100);  // it rolled at the limit, not before
  // Exactly the last lines written, in order, each whole, split between the two files at a line's end.
  ASSERT_GE(all.size(), previous.size() + current.size());
  EXPECT_TRUE(all.substr(all.size() - previous.size() - current.size()) == previous + current);
  EXPECT_EQ(previous.back(), '\n');
  const size_t firstKept = all.size() - previous.size() - current.size();
  EXPECT_TRUE(firstKept == 0 || all[firstKept - 1] == '\n');

  // The next launch appends to what is there and rolls over once the total would pass the limit.
  {
    engine::Log log;
    ASSERT_TRUE(log.openFile(path));
    for (size_t written = 0; written < engine::Log::kFileLimit - current.size() + 100;) {
      const std::string line = lineNumber(++n);
      log.write(line);
      written += line.size() + 1;
    }
  }
  EXPECT_LT(fileBytes(path).size(), 200u);
  EXPECT_EQ(fileBytes(old).substr(0, current.size()), current);
}

TEST(LogFile, TheLogIsNeverWrittenThroughASymbolicLinkAndItsFilesArePrivate) {
  TempDir dir;
  const std::string target = dir.file("elsewhere.txt");
  { std::ofstream(target) << "someone else's file\n"; }
  struct Case {
    const char* name;
    std::string linkTo;
  };
  for (const Case& c : {Case{"a link to a file", target}, Case{"a dangling link", dir.file("nowhere.txt")}}) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file("log.txt");
    unlink(path.c_str());
    ASSERT_EQ(symlink(c.linkTo.c_str(), path.c_str()), 0);
    engine::Log log;
    std::string error;
    EXPECT_FALSE(log.openFile(path, &error));
    EXPECT_EQ(error, "\"" + path + "\" is a symbolic link, which the game does not follow");
    log.write("a line");
    log.flush();
    EXPECT_EQ(fileBytes(target), "someone else's file\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere.txt")));
    EXPECT_TRUE(log.contains("a line"));  // the log goes on in memory
  }

  // A FIFO in its place is refused at once rather than blocking the game.
  const std::string fifo = dir.file("fifo.txt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  engine::Log fromFifo;
  std::string error;
  EXPECT_FALSE(fromFifo.openFile(fifo, &error));
  EXPECT_EQ(error, "\"" + fifo + "\" is not a regular file");

  // Whatever the umask, the file and its rolled-over copy are 0600; a link named log.1.txt is replaced by
  // the roll-over, never written through.
  const std::string path = dir.file("private.txt");
  const std::string rolled = engine::Log::rolledPath(path);
  ASSERT_EQ(symlink(target.c_str(), rolled.c_str()), 0);
  const mode_t umaskBefore = umask(0);
  {
    engine::Log log;
    ASSERT_TRUE(log.openFile(path));
    EXPECT_EQ(modeOf(path), 0600);
    for (int n = 0; fileBytes(rolled).size() < 1000; ++n) {
      log.write(lineNumber(n) + std::string(1000, 'x'));
      log.flush();
    }
  }
  umask(umaskBefore);
  EXPECT_EQ(modeOf(path), 0600);
  EXPECT_EQ(modeOf(rolled), 0600);
  EXPECT_EQ(fileBytes(target), "someone else's file\n");
}

}  // namespace
