// Saved progress when the disk, the file system or the data folder misbehave: a full or read-only disk, a
// file held by another process, links in the data folder. Cases that need a small disk mount a tmpfs, which
// only root may do: elsewhere they skip and say so. Limits on file size are set in a child process.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "backends/sqlite/sqlite_prefs.hpp"
#include "engine/log.hpp"
#include "engine/private_files.hpp"
#include "support/small_disk.hpp"
#include "support/store_files.hpp"
#include "support/temp_dir.hpp"

using namespace testing_support;
using engine::Prefs;

namespace {

const std::map<std::string, engine::PrefValue> kProgress = {{"Coins Cost", 6000}, {"Lose", std::string("F")}};

// A log whose alerts (the lines that also go to standard error) are collected.
struct AlertLog {
  AlertLog() {
    log.setAlertSink([this](std::string_view line) { alerts.emplace_back(line); });
  }
  engine::Log log;
  std::vector<std::string> alerts;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs `work` in a child process, for limits that must not reach the test process; what it returns is a
// description of what went wrong, empty when all went as expected.
std::string inChild(const std::function<std::string()>& work) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const std::string problem = work();
    if (write(channel[1], problem.data(), problem.size()) < 0) _exit(3);
    _exit(0);
  }
  close(channel[1]);
  std::string problem;
  char buffer[512];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    problem += " (the child ended with status " + std::to_string(status) + ")";
  return problem;
}

void limitFileSize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of ending the process
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The checks every temporary failure at launch shares, once the failure is in place: the progress is read,
// the file is not moved aside, one line says what happens, the writes wait in memory and are saved once
// `recover` has removed the cause. Returns what went wrong, for inChild.
std::string playThroughATemporaryFailure(const std::string& folder, const std::function<void()>& recover) {
  std::string problems;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) problems += what + "; ";
  };
  AlertLog out;
  {
    Prefs prefs(&out.log);
    engine::attachSqlitePrefs(prefs, folder, &out.log);
    check(prefs.getInt("Coins Cost") == 6000, "read " + std::to_string(prefs.getInt("Coins Cost")) + " coins");
    check(out.alerts.size() == 1 && contains(out.alerts[0], "cannot be written now (") &&
              contains(out.alerts[0], "the game plays from what it read, keeps the changes and tries again"),
          "alerts at launch: " + (out.alerts.empty() ? "none" : out.alerts[0]));
    prefs.setInt("Coins Cost", 6100);
    prefs.commitNow();
    check(prefs.pendingWrites() == 1, "the write did not wait");
    recover();
    prefs.commitNow();
    check(prefs.pendingWrites() == 0, "the write was not saved after the recovery");
    check(out.alerts.size() == 2 && out.alerts.back() == "Saving progress works again; nothing was lost",
          "alerts after recovery: " + out.alerts.back());
  }
  const auto rows = storedRows(folder + "/" + engine::kPrefsFileName);
  check(rows.count("Coins Cost") && std::get<int32_t>(rows.at("Coins Cost")) == 6100, "the file lost the write");
  check(namesStartingWith(folder, "prefs.sqlite3.broken").empty(), "the file was moved aside");
  return problems;
}

TEST(StoreFaults, NoRoomForTheSharedMemoryFileAtLaunchKeepsTheFileAndSavesOnceThereIsRoom) {
  // A file size limit of 0 leaves SQLite no room for its -shm file: "disk I/O error", as on a full disk.
  TempDir dir;
  writeStore(dir.file(engine::kPrefsFileName), kProgress);
  EXPECT_EQ(inChild([&] {
              limitFileSize(0);
              return playThroughATemporaryFailure(dir.path().string(), [] { limitFileSize(RLIM_INFINITY); });
            }),
            "");
}

TEST(StoreFaults, AFullDiskAtLaunchKeepsTheFileAndSavesOnceThereIsRoom) {
  SKIP_WITHOUT_SMALL_DISK(disk, 256);
  writeStore(disk->file(engine::kPrefsFileName), kProgress);
  disk->fill();
  EXPECT_EQ(playThroughATemporaryFailure(disk->path().string(), [&] { disk->free(); }), "");
}

TEST(StoreFaults, AReadOnlyFileSystemAtLaunchKeepsTheFileAndSavesOnceItIsWritable) {
  SKIP_WITHOUT_SMALL_DISK(disk, 256);
  writeStore(disk->file(engine::kPrefsFileName), kProgress);
  std::string why;
  ASSERT_TRUE(disk->remountReadOnly(why)) << why;
  EXPECT_EQ(playThroughATemporaryFailure(disk->path().string(), [&] { disk->remountWritable(why); }), "");
}

TEST(StoreFaults, AReadOnlyFolderAndFileAtLaunchKeepTheFileAndSaveOnceWritable) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "root writes whatever the file modes say; as root the read-only file system case covers this";
  }
  TempDir dir;
  const std::string path = dir.file(engine::kPrefsFileName);
  writeStore(path, kProgress);
  chmod(path.c_str(), 0400);
  chmod(dir.path().c_str(), 0500);
  EXPECT_EQ(playThroughATemporaryFailure(dir.path().string(),
                                         [&] {
                                           chmod(dir.path().c_str(), 0700);
                                           chmod(path.c_str(), 0600);
                                         }),
            "");
}

TEST(StoreFaults, AFileHeldByAnotherProcessAtLaunchIsLeftAsItIsAndNeverWritten) {
  TempDir dir;
  const std::string path = dir.file(engine::kPrefsFileName);
  writeStore(path, kProgress);
  const std::string before = fileBytes(path);
  sqlite3* holder = nullptr;
  sqlite3_open(path.c_str(), &holder);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  AlertLog out;
  {
    Prefs prefs(&out.log);
    prefs.attach(
        std::make_unique<engine::SqlitePrefsBackend>(path, &out.log, engine::SqlitePrefsBackend::Settings{0, 0}));
    // Nothing could be read: the game plays from defaults and never writes what it did not read.
    EXPECT_EQ(prefs.getInt("Coins Cost"), 0);
    ASSERT_EQ(out.alerts.size(), 1u);
    EXPECT_EQ(out.alerts[0], "Saved progress \"" + path +
                                 "\" cannot be read now (database is locked); the game plays from defaults and leaves "
                                 "the file as it is: this session's progress will not be saved");
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    prefs.setInt("Coins Cost", 10);
    prefs.commitAtExit();
  }
  EXPECT_EQ(out.alerts.size(), 1u) << out.alerts.back();
  EXPECT_EQ(std::get<int32_t>(storedRows(path).at("Coins Cost")), 6000);
  EXPECT_TRUE(fileBytes(path) == before);
  EXPECT_TRUE(namesStartingWith(dir.path(), "prefs.sqlite3.broken").empty());
}

// Sixty rewards of 100 coins, each committed at the end of its frame, on a store whose files may not grow past
// a small size. The WAL used to take all of it and every later commit failed: 900 coins saved of 6,000.
std::string sixtyRewards(const std::string& folder) {
  std::string problems;
  AlertLog out;
  {
    Prefs prefs(&out.log);
    engine::attachSqlitePrefs(prefs, folder, &out.log);
    for (int reward = 0; reward < 60; ++reward) {
      prefs.setInt("Coins Cost", prefs.getInt("Coins Cost") + 100);
      prefs.setString("Reward log", std::string(500 + reward, 'r'));
      prefs.commit();
      if (prefs.pendingWrites() != 0) problems += "reward " + std::to_string(reward) + " was not saved; ";
    }
    prefs.commitAtExit();
  }
  const auto rows = storedRows(folder + "/" + engine::kPrefsFileName);
  const int32_t saved = rows.count("Coins Cost") ? std::get<int32_t>(rows.at("Coins Cost")) : -1;
  if (saved != 6000) problems += std::to_string(saved) + " coins on disk; ";
  for (const std::string& line : out.alerts) problems += "alert: " + line + "; ";
  return problems;
}

TEST(StoreFaults, OnASmallDiskTheWalIsCutBackAndEveryRewardIsSaved) {
  SKIP_WITHOUT_SMALL_DISK(disk, 200);
  EXPECT_EQ(sixtyRewards(disk->path().string()), "");
}

TEST(StoreFaults, UnderAFileSizeLimitTheWalIsCutBackAndEveryRewardIsSaved) {
  TempDir dir;
  EXPECT_EQ(inChild([&] {
              limitFileSize(200 * 1024);
              return sixtyRewards(dir.path().string());
            }),
            "");
}

TEST(StoreFaults, LinksInTheDataFolderAreNeverFollowedAndTheFilesArePrivate) {
  struct Case {
    const char* name;
    const char* linkName;  // in the data folder
    bool toFile;           // the link points to an existing file (else it dangles)
    bool progressKept;     // the store itself is regular and its progress is read
  };
  const Case cases[] = {
      {"the store links to another database", "prefs.sqlite3", true, false},
      {"the store is a dangling link", "prefs.sqlite3", false, false},
      {"the WAL links elsewhere", "prefs.sqlite3-wal", true, true},
      {"the shared memory file links elsewhere", "prefs.sqlite3-shm", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir, elsewhere;
    const std::string path = dir.file(engine::kPrefsFileName);
    if (c.progressKept) writeStore(path, kProgress);
    const std::string target = elsewhere.file("other.sqlite3");
    if (c.toFile) {
      ASSERT_TRUE(runSql(target, "CREATE TABLE other (x); INSERT INTO other VALUES (1)"));
    }
    const std::string targetBefore = fileBytes(target);
    ASSERT_EQ(symlink(target.c_str(), dir.file(c.linkName).c_str()), 0);

    const mode_t umaskBefore = umask(0);
    AlertLog out;
    {
      Prefs prefs(&out.log);
      engine::attachSqlitePrefs(prefs, dir.path().string(), &out.log);
      EXPECT_EQ(prefs.getInt("Coins Cost"), c.progressKept ? 6000 : 0);
      prefs.setInt("Money Cost", 7);
      prefs.commit();
      EXPECT_EQ(prefs.pendingWrites(), 0u);
      for (const char* file : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"}) {
        EXPECT_EQ(engine::entryKind(dir.file(file)), engine::EntryKind::RegularFile) << file;
        EXPECT_EQ(modeOf(dir.file(file)), 0600) << file;
      }
    }
    umask(umaskBefore);
    // What the link pointed to is untouched (no table added, not switched to WAL) or still missing.
    EXPECT_TRUE(fileBytes(target) == targetBefore);
    EXPECT_EQ(std::filesystem::exists(target), c.toFile);
    EXPECT_TRUE(namesStartingWith(elsewhere.path(), "other.sqlite3-").empty());
    // The link itself was moved aside, with one line that says so.
    const auto aside = namesStartingWith(dir.path(), std::string(c.linkName) + ".broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::entryKind(dir.file(aside[0])), engine::EntryKind::SymbolicLink);
    ASSERT_EQ(out.alerts.size(), 1u);
    EXPECT_TRUE(contains(out.alerts[0], "is a symbolic link, which the game does not follow; it was moved to \"" +
                                            dir.file(aside[0]) + "\""))
        << out.alerts[0];
    EXPECT_EQ(std::get<int32_t>(storedRows(path).at("Money Cost")), 7);
  }
}

TEST(StoreFaults, ADataFolderThatOthersCanChangeIsRefused) {
  struct Case {
    const char* name;
    mode_t mode;
    bool otherOwner;
    std::string says;
  };
  const Case cases[] = {
      {"writable by all", 0777, false, "can be written by other users (mode 777); make it private with chmod 700"},
      {"writable by its group", 0770, false,
       "can be written by other users (mode 770); make it private with chmod 700"},
      {"another user's", 0700, true, "belongs to another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string folder = dir.file("data");
    mkdir(folder.c_str(), 0700);
    chmod(folder.c_str(), c.mode);
    if (c.otherOwner) {
      // As root the folder is given away; another user finds a folder of root's instead.
      if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
      } else {
        folder = "/";
      }
    }
    std::string error;
    EXPECT_FALSE(engine::preparePrivateFolder(folder, error));
    EXPECT_TRUE(contains(error, "the data folder \"" + folder + "\" " + c.says)) << error;
    AlertLog out;
    Prefs prefs(&out.log);
    engine::attachSqlitePrefs(prefs, folder, &out.log);
    EXPECT_FALSE(prefs.persistent());
    EXPECT_EQ(out.alerts, std::vector<std::string>{error + "; this session's progress will not be saved"});
    EXPECT_FALSE(std::filesystem::exists(folder + "/prefs.sqlite3"));
  }
}

TEST(StoreFaults, AMissingDataFolderIsMadePrivateWhateverTheUmask) {
  TempDir dir;
  const std::string folder = dir.file("a/b/featherline");
  const mode_t umaskBefore = umask(0);
  {
    Prefs prefs;
    engine::attachSqlitePrefs(prefs, folder, nullptr);
    prefs.setInt("Score", 5);
    prefs.commit();
    EXPECT_EQ(modeOf(folder), 0700);
    for (const char* file : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"}) {
      EXPECT_EQ(modeOf(folder + "/" + file), 0600) << file;
    }
  }
  umask(0777);  // even a umask that takes every bit
  std::string error;
  EXPECT_TRUE(engine::preparePrivateFolder(dir.file("c"), error)) << error;
  umask(umaskBefore);
  EXPECT_EQ(modeOf(dir.file("c")), 0700);
  EXPECT_TRUE(engine::preparePrivateFolder(dir.file("d/e/"), error)) << error;  // as a shell completes it
  EXPECT_EQ(modeOf(dir.file("d/e")), 0700);
}

}  // namespace
