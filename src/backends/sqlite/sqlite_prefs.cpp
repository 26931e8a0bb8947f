#include "backends/sqlite/sqlite_prefs.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "backends/sqlite/sqlite_calls.hpp"
#include "backends/sqlite/store_reading.hpp"
#include "engine/log.hpp"
#include "engine/private_files.hpp"

namespace engine {

using sqlite::exec;
using sqlite::lastError;

namespace {

// The files that belong to a store: they move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string inQuotes(const std::string& path) { return "\"" + path + "\""; }

bool isOdd(EntryKind kind) { return kind == EntryKind::SymbolicLink || kind == EntryKind::Other; }

std::string oddness(EntryKind kind) {
  return kind == EntryKind::SymbolicLink ? "a symbolic link, which the game does not follow" : "not a regular file";
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::string path, Log* log)
    : SqlitePrefsBackend(std::move(path), log, Settings{}) {}

SqlitePrefsBackend::SqlitePrefsBackend(std::string path, Log* log, Settings settings)
    : m_path(std::move(path)), m_log(log), m_settings(settings) {
  if (!setAsideOddFiles()) {
    m_mode = Mode::ReadOnly;
    return;
  }
  readFile();
  if (m_mode == Mode::ReadOnly) return;
  std::string error;
  if (!openForWriting(error)) {
    close();
    m_mode = Mode::Retrying;
    alert("Saved progress " + inQuotes(m_path) + " cannot be written now (" + error + "); the game plays from " +
          (m_entries.empty() ? "defaults" : "what it read") + ", keeps the changes and tries again");
  }
}

SqlitePrefsBackend::~SqlitePrefsBackend() { close(); }

void SqlitePrefsBackend::alert(const std::string& line) {
  if (m_log) m_log->alert(line);
}

bool SqlitePrefsBackend::setAsideOddFiles() {
  const EntryKind kind = entryKind(m_path);
  if (isOdd(kind)) {
    // A link is moved itself (rename never follows it): what it points to stays as it is.
    std::string error;
    const std::string aside = moveAside(m_path, error);
    if (aside.empty()) {
      alert("Saved progress " + inQuotes(m_path) + " is " + oddness(kind) + ", and could not be moved aside (" + error +
            "); it is left as it is and this session's progress will not be saved");
      return false;
    }
    alert("Saved progress " + inQuotes(m_path) + " is " + oddness(kind) + "; it was moved to " + inQuotes(aside) +
          " and the game starts from defaults");
    return true;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string name = m_path + suffix;
    const EntryKind companion = entryKind(name);
    if (!isOdd(companion)) continue;
    std::string error;
    const std::string aside = moveAside(name, error);
    if (aside.empty()) {
      alert(inQuotes(name) + " is " + oddness(companion) + ", and could not be moved aside (" + error +
            "); saved progress is left as it is and this session's progress will not be saved");
      return false;
    }
    alert(inQuotes(name) + " is " + oddness(companion) + "; it was moved to " + inQuotes(aside));
  }
  return true;
}

void SqlitePrefsBackend::readFile() {
  using Verdict = sqlite::StoreReading::Verdict;
  if (entryKind(m_path) == EntryKind::Missing) return;
  sqlite::StoreReading reading = sqlite::readStore(m_path, m_settings.readTimeoutMs);
  if (reading.verdict == Verdict::Unfinished) {
    // Only a writing connection rolls back what a crash left in a rollback journal; then check again.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      std::string ignored;
      exec(db, "SELECT count(*) FROM sqlite_schema", ignored);
    }
    sqlite3_close_v2(db);
    reading = sqlite::readStore(m_path, m_settings.readTimeoutMs);
  }
  const std::string what = "Saved progress " + inQuotes(m_path);
  switch (reading.verdict) {
    case Verdict::Sound:
      m_entries = std::move(reading.entries);
      return;
    case Verdict::Damaged: {
      std::string error;
      const std::string aside = moveAside(m_path, error);
      if (aside.empty()) {
        m_mode = Mode::ReadOnly;
        alert(what + " is damaged (" + reading.reason + ") and could not be moved aside (" + error +
              "); it is left as it is and this session's progress will not be saved");
        return;
      }
      alert(what + " is damaged (" + reading.reason + "); it was moved to " + inQuotes(aside) +
            " and the game starts from defaults");
      return;
    }
    case Verdict::PartlyRead:
      m_entries = std::move(reading.entries);
      m_mode = Mode::ReadOnly;
      alert(what + " could be read only in part (" + reading.reason +
            "); the game plays from what it read and leaves the file as it is: this session's progress will not "
            "be saved");
      return;
    case Verdict::Unreadable:
    case Verdict::Unfinished:
      m_mode = Mode::ReadOnly;
      alert(what + " cannot be read now (" + reading.reason +
            "); the game plays from defaults and leaves the file as it is: this session's progress will not be "
            "saved");
      return;
  }
}

bool SqlitePrefsBackend::openForWriting(std::string& error) {
  // The file is made here, never through a link and 0600 whatever the umask; SQLite gives its -wal and -shm
  // files the mode of the main file. Companions left by an older version get the same mode.
  const int fd = openPrivateFile(m_path, O_RDWR | O_CREAT, error);
  if (fd < 0) return false;
  struct stat info {};
  const bool fresh = fstat(fd, &info) == 0 && info.st_size == 0;
  ::close(fd);
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string name = m_path + suffix;
    if (entryKind(name) == EntryKind::Missing) continue;
    const int companion = openPrivateFile(name, O_RDONLY, error);
    if (companion < 0) return false;
    ::close(companion);
  }
  if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    error = lastError(m_db);
    return false;
  }
  if (sqlite3_db_readonly(m_db, "main") == 1) {
    error = "the file can only be read";
    return false;
  }
  sqlite3_busy_timeout(m_db, m_settings.busyTimeoutMs);
  std::vector<std::string> mode;
  if (sqlite::queryColumn(m_db, "PRAGMA journal_mode=WAL", mode, error) != SQLITE_OK) return false;
  if (mode != std::vector<std::string>{"wal"}) {
    error = "the journal cannot be switched to WAL (it stays " + (mode.empty() ? "unknown" : mode[0]) + ")";
    return false;
  }
  if (!exec(m_db, "PRAGMA synchronous=NORMAL", error)) return false;
  if (!exec(m_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID",
            error)) {
    return false;
  }
  const char* upsert =
      "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
  if (sqlite3_prepare_v3(m_db, upsert, -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) != SQLITE_OK) {
    error = lastError(m_db);
    return false;
  }
  // A new store has its pages in the WAL only. Copied into the main file now, they never need room there later,
  // when a full disk would stop the checkpoint that frees the WAL's space.
  std::string ignored;
  if (fresh) exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)", ignored);
  return true;
}

void SqlitePrefsBackend::close() {
  if (m_upsert) sqlite3_finalize(m_upsert);
  m_upsert = nullptr;
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

std::string SqlitePrefsBackend::moveAside(const std::string& name, std::string& error) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  std::string target = name + ".broken-" + stamp;
  for (int n = 2; entryKind(target) != EntryKind::Missing; ++n) {
    target = name + ".broken-" + stamp + "-" + std::to_string(n);
  }
  if (std::rename(name.c_str(), target.c_str()) != 0) {
    error = std::strerror(errno);
    return {};
  }
  // The journal files belong to the old file: left in place they would be read into the new one.
  if (name == m_path) {
    for (const char* suffix : kCompanions) {
      if (entryKind(name + suffix) != EntryKind::Missing)
        std::rename((name + suffix).c_str(), (target + suffix).c_str());
    }
  }
  return target;
}

std::vector<PrefEntry> SqlitePrefsBackend::load() { return std::move(m_entries); }

bool SqlitePrefsBackend::writeBatch(const std::vector<PrefEntry>& writes, std::string& error) {
  if (!exec(m_db, "BEGIN IMMEDIATE", error)) return false;
  bool written = true;
  for (const PrefEntry& entry : writes) {
    sqlite3_bind_text(m_upsert, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
      sqlite3_bind_int(m_upsert, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(entry.value);
      sqlite3_bind_text(m_upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    written = sqlite3_step(m_upsert) == SQLITE_DONE;
    if (!written) error = lastError(m_db);
    sqlite3_reset(m_upsert);
    if (!written) break;
  }
  if (written && exec(m_db, "COMMIT", error)) return true;
  // A failed statement may have ended the transaction already.
  std::string ignored;
  if (!sqlite3_get_autocommit(m_db)) exec(m_db, "ROLLBACK", ignored);
  return false;
}

void SqlitePrefsBackend::saved(const std::vector<PrefEntry>& writes) {
  m_mode = Mode::Saving;
  if (!writes.empty() && m_onSaved) m_onSaved();
}

bool SqlitePrefsBackend::commit(const std::vector<PrefEntry>& writes, std::string& error) {
  if (m_mode == Mode::ReadOnly) return true;  // nothing is ever written; the reason was said at opening
  if (!m_db && !openForWriting(error)) {
    close();
    m_mode = Mode::Retrying;
    return false;
  }
  if (writeBatch(writes, error)) {
    saved(writes);
    return true;
  }
  // A commit that failed for want of room leaves the WAL as long as it had grown. Copying it into the main file
  // and cutting it to nothing gives the retry that room back.
  std::string ignored;
  exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)", ignored);
  if (writeBatch(writes, error)) {
    saved(writes);
    return true;
  }
  // The next try opens the file afresh (a device that went away and came back needs a new connection).
  close();
  m_mode = Mode::Retrying;
  return false;
}

void attachSqlitePrefs(Prefs& prefs, const std::string& dataDir, Log* log, std::function<void()> onSaved) {
  std::string error;
  if (!preparePrivateFolder(dataDir, error)) {
    if (log) log->alert(error + "; this session's progress will not be saved");
    return;
  }
  auto backend = std::make_unique<SqlitePrefsBackend>((std::filesystem::path(dataDir) / kPrefsFileName).string(), log);
  backend->setOnSaved(std::move(onSaved));
  prefs.attach(std::move(backend));
}

}  // namespace engine
