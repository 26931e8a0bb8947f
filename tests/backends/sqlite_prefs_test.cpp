// Saved progress on a real SQLite file in a temporary folder.

#include "backends/sqlite/sqlite_prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/engine.hpp"
#include "support/store_files.hpp"
#include "support/temp_dir.hpp"

using engine::Engine;
using engine::Prefs;
using testing_support::TempDir;
using namespace testing_support;

namespace {

std::unique_ptr<Prefs> openPrefs(const TempDir& dir, engine::Log* log = nullptr) {
  auto prefs = std::make_unique<Prefs>(log);
  engine::attachSqlitePrefs(*prefs, dir.path().string(), log);
  return prefs;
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
    prefs->setString("with nul", std::string("a\0b", 3));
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
  EXPECT_EQ(prefs->getString("with nul"), std::string("a\0b", 3));  // a value is kept whole
  EXPECT_EQ(prefs->getInt("coins cost"), 0);                        // keys compare exactly, case included
}

TEST(SqlitePrefs, ARowWhoseKeyHoldsANulByteIsIgnoredAndLeftInTheFile) {
  TempDir dir;
  const std::string path = dir.file(engine::kPrefsFileName);
  writeStore(path, {{"Coins Cost", 120}});
  // Read up to its NUL byte, this key used to pass for "Coins Cost" and hide the real balance.
  ASSERT_TRUE(runSql(path, "INSERT INTO prefs VALUES ('Coins Cost' || char(0) || 'x', 99999)"));
  {
    auto prefs = openPrefs(dir);
    EXPECT_EQ(prefs->getInt("Coins Cost"), 120);
    EXPECT_EQ(prefs->getInt(std::string("Coins Cost\0x", 12)), 0);
    int keys = 0;
    prefs->forEach([&](const std::string&, const engine::PrefValue&) { ++keys; });
    EXPECT_EQ(keys, 1);
    prefs->setInt("Coins Cost", 130);
    prefs->commit();
  }
  const auto rows = storedRows(path);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(rows.at(std::string("Coins Cost\0x", 12))), 99999);
  EXPECT_EQ(std::get<int32_t>(rows.at("Coins Cost")), 130);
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

// A real store with many rows, left in the rollback journal mode (which a writing connection would switch to
// WAL), then damaged: `bytes` written at `offset`.
std::function<void(const std::string&)> damagedDatabase(long offset, std::string bytes) {
  return [offset, bytes](const std::string& path) {
    std::map<std::string, engine::PrefValue> values;
    for (int i = 0; i < 2000; ++i) values["key" + std::to_string(i)] = std::string(100, 'v');
    writeStore(path, values);
    runSql(path, "PRAGMA journal_mode=DELETE");
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file << bytes;
  };
}

std::function<void(const std::string&)> database(const char* sql) {
  return [sql](const std::string& path) { ASSERT_TRUE(runSql(path, sql)) << sql; };
}

// A browser copies the data folder to its storage after a save: only commits that wrote something ask for it.
TEST(SqlitePrefs, TheSavedHookRunsAfterEachCommitThatWroteAndNoOther) {
  TempDir dir;
  int saves = 0;
  Prefs prefs;
  engine::attachSqlitePrefs(prefs, dir.path().string(), nullptr, [&saves] { ++saves; });
  prefs.commit();
  EXPECT_EQ(saves, 0);
  prefs.setInt("Coins Cost", 10);
  prefs.setString("Lose", "F");
  prefs.commit();
  EXPECT_EQ(saves, 1);
  prefs.commit();
  prefs.commitNow();
  EXPECT_EQ(saves, 1);
  prefs.setInt("Coins Cost", 20);
  prefs.commitAtExit();
  EXPECT_EQ(saves, 2);
  Prefs reopened;
  engine::attachSqlitePrefs(reopened, dir.path().string(), nullptr);
  EXPECT_EQ(reopened.getInt("Coins Cost"), 20);
}

TEST(SqlitePrefs, ADamagedFileIsMovedAsideByteForByteAndTheGameStartsFromDefaults) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;  // how the line names the damage
  };
  const Case cases[] = {
      {"text", [](const std::string& path) { std::ofstream(path) << "not a database, just text\n"; },
       "(file is not a database)"},
      {"overwritten pages", damagedDatabase(4096 * 3, std::string(4096 * 4, '\x5a')),
       "(database disk image is malformed)"},
      // The integrity check answers this one with a heading and a line for each bad cell.
      {"bad cell offsets", damagedDatabase(4096 * 4 + 8, std::string(4, '\0')),
       "(integrity check: On tree page 5 cell 1: Offset 0 out of range"},
      // SQLite would read it and refuse every write: the game would never save again.
      {"a header for a newer writer", damagedDatabase(18, std::string(1, '\x03')),
       "(its header asks for a newer version of SQLite to write it)"},
      {"a view", database("CREATE VIEW prefs AS SELECT 'key1' AS key, 'v' AS value"), "(\"prefs\" is not a table)"},
      {"not strict",
       database("CREATE TABLE prefs (key TEXT PRIMARY KEY, value ANY); INSERT INTO prefs VALUES "
                "('key1', '007')"),
       "(the \"prefs\" table is not STRICT)"},
      {"other columns", database("CREATE TABLE prefs (key TEXT PRIMARY KEY, value ANY, since INT NOT NULL) STRICT"),
       "(the \"prefs\" table does not have the columns key TEXT PRIMARY KEY and value ANY)"},
      {"a trigger",
       database("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID; CREATE TRIGGER "
                "no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"),
       "(the \"prefs\" table has triggers)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file(engine::kPrefsFileName);
    c.make(path);
    const std::string original = fileBytes(path);
    engine::Log log;
    std::vector<std::string> alerts;
    log.setAlertSink([&](std::string_view line) { alerts.emplace_back(line); });
    auto prefs = openPrefs(dir, &log);
    EXPECT_EQ(prefs->getString("key1"), "");

    std::vector<std::string> aside;
    for (const std::string& name : namesStartingWith(dir.path(), "prefs.sqlite3.broken-")) {
      if (name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    // Moved exactly as it was: the checks ran read-only (a writing connection used to switch it to WAL first).
    EXPECT_TRUE(fileBytes(dir.file(aside[0])) == original);

    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    EXPECT_NE(line.find("\"" + path + "\" is damaged " + c.reason), std::string::npos) << line;
    EXPECT_NE(line.find("moved to \"" + dir.file(aside[0]) + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("the game starts from defaults"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;  // SQLite's several lines become one
    EXPECT_EQ(alerts, std::vector<std::string>{line});      // and it reaches standard error

    // The new file works.
    prefs->setInt("Money Cost", 3);
    prefs->commit();
    EXPECT_EQ(openPrefs(dir)->getInt("Money Cost"), 3);
    EXPECT_EQ(integrityOf(path), "ok");
  }
}

TEST(SqlitePrefs, AFailedCommitKeepsTheWritesAndSpacesItsRetries) {
  struct Flaky : engine::PrefsBackend {
    int failuresLeft = 9;
    std::vector<int> triedAt;
    int call = 0;
    std::vector<engine::PrefEntry> stored;
    std::vector<engine::PrefEntry> load() override { return {}; }
    bool commit(const std::vector<engine::PrefEntry>& writes, std::string& error) override {
      triedAt.push_back(call);
      if (failuresLeft-- > 0) {
        error = "disk full";
        return false;
      }
      stored.insert(stored.end(), writes.begin(), writes.end());
      return true;
    }
  };
  engine::Log log;
  std::vector<std::string> alerts;
  log.setAlertSink([&](std::string_view line) { alerts.emplace_back(line); });
  Prefs prefs(&log);
  auto owned = std::make_unique<Flaky>();
  Flaky& flaky = *owned;
  prefs.attach(std::move(owned));
  prefs.setInt("a", 1);
  for (flaky.call = 1; flaky.call <= 400 && prefs.pendingWrites() > 0; ++flaky.call) {
    if (flaky.call == 2) prefs.setInt("a", 2);
    if (flaky.call == 2) prefs.setInt("b", 3);
    prefs.commit();
  }
  // After n failures in a row the next try comes 2^n commits later, never more than 64.
  EXPECT_EQ(flaky.triedAt, (std::vector<int>{1, 3, 7, 15, 31, 63, 127, 191, 255, 319}));
  ASSERT_EQ(flaky.stored.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(flaky.stored[0].value), 2);
  EXPECT_EQ(alerts,
            (std::vector<std::string>{"Saving progress failed (disk full); the game keeps the changes and tries again",
                                      "Saving progress works again; nothing was lost"}));

  // A try on suspension ignores the spacing; at exit what cannot be saved is said to be lost.
  flaky.failuresLeft = 100;
  prefs.setInt("c", 4);
  prefs.commit();
  const size_t tries = flaky.triedAt.size();
  prefs.commitNow();
  prefs.commitAtExit();
  EXPECT_EQ(flaky.triedAt.size(), tries + 2);
  EXPECT_EQ(alerts.back(), "Saving progress failed at exit; the last 1 changed values are lost");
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
