#include "backends/sqlite/sqlite_prefs.hpp"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string lastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : lastError(db);
  sqlite3_free(message);
  return false;
}

// Runs a statement that answers with one text row, such as a pragma.
bool queryText(sqlite3* db, const char* sql, std::string& answer, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    error = lastError(db);
    return false;
  }
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    answer = text ? reinterpret_cast<const char*>(text) : "";
  } else if (rc != SQLITE_DONE) {
    error = lastError(db);
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::string path, Log* log) : m_path(std::move(path)), m_log(log) {
  std::string error;
  if (open(error)) return;
  close();
  auto say = [this](const std::string& line) {
    if (m_log) m_log->write(line);
  };
  if (exists(m_path)) {
    const std::string aside = moveAside();
    if (aside.empty()) {
      say("Saved progress \"" + m_path + "\" cannot be used (" + error +
          ") and could not be moved aside; it is left untouched and this session's progress will not be saved");
      return;
    }
    say("Saved progress \"" + m_path + "\" cannot be used (" + error + "); it was moved to \"" + aside +
        "\" and the game starts from defaults");
  }
  std::string retryError;
  if (open(retryError)) return;
  close();
  say("Saved progress cannot be stored at \"" + m_path + "\" (" + retryError +
      "); this session's progress will not be saved");
}

SqlitePrefsBackend::~SqlitePrefsBackend() { close(); }

bool SqlitePrefsBackend::open(std::string& error) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
    error = lastError(m_db);
    return false;
  }
  sqlite3_busy_timeout(m_db, 2000);
  std::string mode;
  if (!queryText(m_db, "PRAGMA journal_mode=WAL", mode, error)) return false;
  if (mode != "wal") {
    error = "the journal cannot be switched to WAL (it stays " + mode + ")";
    return false;
  }
  if (!exec(m_db, "PRAGMA synchronous=NORMAL", error)) return false;
  std::string verdict;
  if (!queryText(m_db, "PRAGMA integrity_check", verdict, error)) return false;
  if (verdict != "ok") {
    error = "integrity check: " + verdict;
    return false;
  }
  if (!exec(m_db,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID",
            error)) {
    return false;
  }
  const char* upsert =
      "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
  if (sqlite3_prepare_v3(m_db, upsert, -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) != SQLITE_OK) {
    error = "unexpected table layout: " + lastError(m_db);
    return false;
  }
  return true;
}

void SqlitePrefsBackend::close() {
  if (m_upsert) sqlite3_finalize(m_upsert);
  m_upsert = nullptr;
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

std::string SqlitePrefsBackend::moveAside() {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  std::string target = m_path + ".broken-" + stamp;
  for (int n = 2; exists(target); ++n) target = m_path + ".broken-" + stamp + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(m_path, target, ec);
  if (ec) return {};
  // The journal files belong to the old file: left in place they would be read into the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (exists(m_path + suffix)) fs::rename(m_path + suffix, target + suffix, ec);
  }
  return target;
}

std::vector<PrefEntry> SqlitePrefsBackend::load() {
  std::vector<PrefEntry> entries;
  if (!m_db) return entries;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT key, value FROM prefs ORDER BY key", -1, &statement, nullptr) != SQLITE_OK) {
    if (m_log) m_log->write("Saved progress could not be read (" + lastError(m_db) + "); starting from defaults");
    return entries;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(statement, 0);
    if (!key) continue;
    std::string name(reinterpret_cast<const char*>(key));
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER: {
        // The game only writes 32-bit values; anything wider was not written by it and reads as unset.
        const sqlite3_int64 value = sqlite3_column_int64(statement, 1);
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
          entries.push_back({std::move(name), static_cast<int32_t>(value)});
        }
        break;
      }
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const int bytes = sqlite3_column_bytes(statement, 1);
        entries.push_back({std::move(name), std::string(text, static_cast<size_t>(bytes))});
        break;
      }
      default:
        break;
    }
  }
  sqlite3_finalize(statement);
  return entries;
}

bool SqlitePrefsBackend::commit(const std::vector<PrefEntry>& writes, std::string& error) {
  if (!m_db) return true;  // nothing can be stored; the reason was logged when the file was opened
  if (!exec(m_db, "BEGIN IMMEDIATE", error)) return false;
  for (const PrefEntry& entry : writes) {
    sqlite3_bind_text(m_upsert, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
      sqlite3_bind_int(m_upsert, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(entry.value);
      sqlite3_bind_text(m_upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(m_upsert);
    if (rc != SQLITE_DONE) error = lastError(m_db);
    sqlite3_reset(m_upsert);
    if (rc != SQLITE_DONE) {
      std::string ignored;
      exec(m_db, "ROLLBACK", ignored);
      return false;
    }
  }
  if (!exec(m_db, "COMMIT", error)) {
    std::string ignored;
    exec(m_db, "ROLLBACK", ignored);
    return false;
  }
  return true;
}

void attachSqlitePrefs(Prefs& prefs, const std::string& dataDir, Log* log) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  prefs.attach(std::make_unique<SqlitePrefsBackend>((fs::path(dataDir) / kPrefsFileName).string(), log));
}

}  // namespace engine
