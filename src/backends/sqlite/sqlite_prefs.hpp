#pragma once
// Saved progress in one SQLite file (libsqlite3, 3.40 on Debian 12). WAL journal with synchronous=NORMAL:
// a commit is one transaction, survives a killed process and never leaves a torn file (a power cut may lose
// the last commits, never the file). A STRICT table keeps "007" a string and 7 an integer.
//
// Opening reads and checks the file on a read-only connection first (store_reading.hpp). What happens then:
// - damaged (not a database, failed integrity check, a "prefs" table that is not the game's), or not a regular
//   file at all (a symbolic link, which is never followed): moved aside with its -wal and -shm files, never
//   deleted or written first; one alert line names both paths and the game starts from defaults;
// - sound: the game plays from it and saves into it;
// - cannot be written for now (full disk, busy, read-only file system): the game plays from what it read, the
//   writes wait in memory and each commit tries again (the caller spaces the tries);
// - nothing, or only part, could be read: the game plays from that, never writes the file (writing values
//   that were never read would overwrite the player's real ones) and says so once.
// A -wal or -shm name that is a symbolic link is moved aside alone. Files are made 0600.

#include <functional>
#include <string>

#include "engine/prefs.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

class SqlitePrefsBackend final : public PrefsBackend {
 public:
  struct Settings {
    int readTimeoutMs = 1000;  // the reading at opening waits this long for another process that holds the file
    int busyTimeoutMs = 100;   // and so does each commit, which runs between two frames
  };
  enum class Mode { Saving, Retrying, ReadOnly };

  // Opens, checks and reads `path`. Never fails: what went wrong is logged as an alert.
  SqlitePrefsBackend(std::string path, Log* log);
  SqlitePrefsBackend(std::string path, Log* log, Settings settings);
  ~SqlitePrefsBackend() override;

  Mode mode() const { return m_mode; }
  // Called after each commit that wrote at least one value into the file (a browser copies the file to its
  // storage then).
  void setOnSaved(std::function<void()> onSaved) { m_onSaved = std::move(onSaved); }
  const std::string& path() const { return m_path; }

  std::vector<PrefEntry> load() override;
  bool commit(const std::vector<PrefEntry>& writes, std::string& error) override;
  bool saving() const override { return m_mode != Mode::Retrying; }

 private:
  bool setAsideOddFiles();
  void readFile();
  bool openForWriting(std::string& error);
  bool writeBatch(const std::vector<PrefEntry>& writes, std::string& error);
  void saved(const std::vector<PrefEntry>& writes);
  void close();
  std::string moveAside(const std::string& name, std::string& error);
  void alert(const std::string& line);

  std::string m_path;
  Log* m_log;
  Settings m_settings;
  Mode m_mode = Mode::Saving;
  std::vector<PrefEntry> m_entries;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_upsert = nullptr;
  std::function<void()> m_onSaved;
};

// The file name inside the data directory.
inline constexpr const char* kPrefsFileName = "prefs.sqlite3";

// Attaches the SQLite store at `dataDir`/prefs.sqlite3 to `prefs`, making the folder (private, 0700) when it is
// missing. A folder that cannot be used (see preparePrivateFolder) leaves the store in memory, with an alert.
// `onSaved` (may be empty) runs after each commit that wrote something.
void attachSqlitePrefs(Prefs& prefs, const std::string& dataDir, Log* log, std::function<void()> onSaved = {});

}  // namespace engine
