#pragma once
// Saved progress in one SQLite file (libsqlite3, 3.40 on Debian 12). WAL journal with synchronous=NORMAL:
// a commit is one transaction, survives a killed process and never leaves a torn file (a power cut may lose
// the last commits, never the file). A STRICT table keeps "007" a string and 7 an integer.
//
// A file that will not open, is not a database, or fails its integrity check is renamed aside (with its
// -wal and -shm files), never deleted; one error line names both paths and the game starts from defaults.

#include <memory>
#include <string>

#include "platform/prefs.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

class SqlitePrefsBackend final : public PrefsBackend {
 public:
  // Opens or creates `path`. Never fails: when even a fresh file cannot be made, the backend keeps nothing
  // (usable() is false) and the reason is logged.
  SqlitePrefsBackend(std::string path, Log* log);
  ~SqlitePrefsBackend() override;

  bool usable() const { return m_db != nullptr; }
  const std::string& path() const { return m_path; }

  std::vector<PrefEntry> load() override;
  bool commit(const std::vector<PrefEntry>& writes, std::string& error) override;

 private:
  bool open(std::string& error);
  void close();
  std::string moveAside();

  std::string m_path;
  Log* m_log;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_upsert = nullptr;
};

// The file name inside the data directory.
inline constexpr const char* kPrefsFileName = "prefs.sqlite3";

// Attaches the SQLite store at `dataDir`/prefs.sqlite3 to `prefs`.
void attachSqlitePrefs(Prefs& prefs, const std::string& dataDir, Log* log);

}  // namespace engine
