// Saved progress on a real SQLite file in a temporary folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "backends/sqlite/sqlite_prefs.hpp"
#include "platform/engine.hpp"
#include "support/temp_dir.hpp"

using engine::Engine;
using engine::Prefs;
using testing_support::TempDir;

namespace {

std::unique_ptr<Prefs> openPrefs(const TempDir& dir, engine::Log* log = nullptr) {
  auto prefs = std::make_unique<Prefs>(log);
  engine::attachSqlitePrefs(*prefs, dir.path().string(), log);
  return prefs;
}

std::string integrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

TEST(SqlitePrefs, DefaultsKindsAndValuesSurviveClosingAndReopening) {
  TempDir dir;
  {
    auto prefs = openPrefs(dir);
    EXPECT_EQ(prefs->getInt("Coins Cost"), 0);
    EXPECT_EQ(prefs->getString("Lose"), "");
    prefs->setInt("Coins Cost", 120);
    prefs->setString("Lose", "T");
    prefs->setString("code", "007");
    prefs->setInt("flip", 5);
    prefs->setString("flip", "now a string");  // one value per key: the string replaces the number
    prefs->setInt("min", std::numeric_limits<int32_t>::min());
    EXPECT_EQ(prefs->getInt("flip"), 0);
    prefs->commit();
  }
  auto prefs = openPrefs(dir);
  EXPECT_EQ(prefs->getInt("Coins Cost"), 120);
  EXPECT_EQ(prefs->getString("Lose"), "T");
  EXPECT_EQ(prefs->getString("code"), "007");
  EXPECT_EQ(prefs->getInt("code"), 0);
  EXPECT_EQ(prefs->getString("flip"), "now a string");
  EXPECT_EQ(prefs->getInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(prefs->getInt("coins cost"), 0);  // keys compare exactly, case included
}

TEST(SqlitePrefs, TheWritesOfAFrameReachTheFileWhenTheFrameEnds) {
  TempDir dir;
  Engine engine;
  engine::attachSqlitePrefs(engine.prefs(), dir.path().string(), &engine.log());
  engine.prefs().setInt("Score", 45);
  EXPECT_EQ(engine.prefs().getInt("Score"), 45);  // visible at once in memory
  {
    Prefs other;
    engine::attachSqlitePrefs(other, dir.path().string(), nullptr);
    EXPECT_EQ(other.getInt("Score"), 0);
  }
  engine.runFrame(1.0 / 60);
  Prefs other;
  engine::attachSqlitePrefs(other, dir.path().string(), nullptr);
  EXPECT_EQ(other.getInt("Score"), 45);
}

// A real store with many rows whose middle pages were overwritten: it opens, but fails its integrity check.
void writeDamagedDatabase(const std::string& path) {
  {
    Prefs prefs;
    prefs.attach(std::make_unique<engine::SqlitePrefsBackend>(path, nullptr));
    for (int i = 0; i < 2000; ++i) prefs.setString("key" + std::to_string(i), std::string(100, 'v'));
    prefs.commit();
  }
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(4096 * 3);
  file << std::string(4096 * 4, '\x5a');
}

TEST(SqlitePrefs, AFileThatIsNotASoundDatabaseIsMovedAsideAndTheGameStartsFromDefaults) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"text", [](const std::string& path) { std::ofstream(path) << "not a database, just text\n"; }},
      {"damaged pages", writeDamagedDatabase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file(engine::kPrefsFileName);
    c.make(path);
    const auto originalSize = std::filesystem::file_size(path);
    engine::Log log;
    auto prefs = openPrefs(dir, &log);
    EXPECT_EQ(prefs->getString("key1"), "");

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.sqlite3.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos) {
        aside.push_back(entry.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), originalSize);  // moved, never deleted or rewritten

    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    EXPECT_NE(line.find("\"" + path + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"" + aside[0].string() + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("starts from defaults"), std::string::npos) << line;

    // The new file works.
    prefs->setInt("Money Cost", 3);
    prefs->commit();
    EXPECT_EQ(openPrefs(dir)->getInt("Money Cost"), 3);
    EXPECT_EQ(integrityOf(path), "ok");
  }
}

TEST(SqlitePrefs, AFailedCommitKeepsTheWritesAndRetries) {
  struct Flaky : engine::PrefsBackend {
    int failuresLeft = 2;
    std::vector<engine::PrefEntry> stored;
    std::vector<engine::PrefEntry> load() override { return {}; }
    bool commit(const std::vector<engine::PrefEntry>& writes, std::string& error) override {
      if (failuresLeft-- > 0) {
        error = "disk full";
        return false;
      }
      stored.insert(stored.end(), writes.begin(), writes.end());
      return true;
    }
  };
  engine::Log log;
  Prefs prefs(&log);
  auto owned = std::make_unique<Flaky>();
  Flaky& flaky = *owned;
  prefs.attach(std::move(owned));
  prefs.setInt("a", 1);
  prefs.commit();
  prefs.setInt("a", 2);
  prefs.setInt("b", 3);
  prefs.commit();
  EXPECT_EQ(prefs.pendingWrites(), 2u);
  prefs.commit();
  EXPECT_EQ(prefs.pendingWrites(), 0u);
  ASSERT_EQ(flaky.stored.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(flaky.stored[0].value), 2);
  EXPECT_EQ(log.lines().size(), 2u);  // one line for the trouble, one when it is over
  EXPECT_EQ(log.lines()[0], "Saving progress failed (disk full); the game keeps the changes and tries again");
}

TEST(SqlitePrefs, AProcessKilledRightAfterAFrameEndsLosesNothingOfThatFrame) {
  TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child plays frames for ever, each writing a batch of keys, and tells the parent which frame ended.
    close(ready[0]);
    Engine engine;
    engine::attachSqlitePrefs(engine.prefs(), dir.path().string(), nullptr);
    for (int32_t frame = 1;; ++frame) {
      for (int k = 0; k < 50; ++k) engine.prefs().setInt("key" + std::to_string(k), frame);
      engine.prefs().setString("frame", std::to_string(frame));
      engine.runFrame(1.0 / 60);
      if (write(ready[1], &frame, sizeof frame) != sizeof frame) _exit(1);
    }
  }
  close(ready[1]);
  int32_t ended = 0;
  for (int i = 0; i < 40; ++i) ASSERT_EQ(read(ready[0], &ended, sizeof ended), (ssize_t)sizeof ended);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(integrityOf(dir.file(engine::kPrefsFileName)), "ok");
  auto prefs = openPrefs(dir);
  const int32_t saved = std::stoi(prefs->getString("frame"));
  EXPECT_GE(saved, ended);
  // Every key of the saved frame was written in the same transaction.
  for (int k = 0; k < 50; ++k) EXPECT_EQ(prefs->getInt("key" + std::to_string(k)), saved);
}

TEST(SqlitePrefs, AFolderThatCannotHoldTheFileLeavesTheGameRunningFromMemory) {
  TempDir dir;
  const std::string blocked = dir.file("not-a-folder");
  { std::ofstream(blocked) << "a file where the data folder should be"; }
  engine::Log log;
  Prefs prefs(&log);
  engine::attachSqlitePrefs(prefs, blocked, &log);
  prefs.setInt("Score", 5);
  prefs.commit();
  EXPECT_EQ(prefs.getInt("Score"), 5);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("this session's progress will not be saved"), std::string::npos);
}

}  // namespace
