/*
 * Gives tests a view of a preferences database that bypasses the game's caches: most helpers open
 * the file by path with raw SQLite or plain file calls, and keep nothing open between calls. Only
 * writeStore goes through the engine's own preferences classes, so a test can write with one route
 * and check with the other. Failures come back as values such as an empty map, false or -1.
 */
#include "support/store_files.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "backends/sqlite/sqlite_prefs.hpp"

namespace testing_support {

std::map<std::string, engine::PrefValue> storedRows(const std::string& path) {
  std::map<std::string, engine::PrefValue> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // The length comes from the byte count, not from a terminator, so text with embedded zero
      // bytes comes back whole.
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                      static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
      // The type is asked before the value is read as text, because a text conversion can make
      // SQLite's type answer undefined.
      if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
        rows[key] = static_cast<int32_t>(sqlite3_column_int64(statement, 1));
      } else {
        rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                                static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
      }
    }
  }
  // Finalizing comes first, since sqlite3_close refuses a connection with live statements. Both
  // calls accept null, so failed opens and prepares also end here.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::string integrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    // The text belongs to the statement, so it is copied before finalizing. A failed prepare or
    // first step leaves "cannot open" too.
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

bool runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // Unlike the read-only helpers, sqlite3_open creates a missing file.
  const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

void writeStore(const std::string& path, const std::map<std::string, engine::PrefValue>& values) {
  engine::Prefs prefs;
  prefs.attach(std::make_unique<engine::SqlitePrefsBackend>(path, nullptr));
  for (const auto& [key, value] : values) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
      prefs.setInt(key, *number);
    } else {
      prefs.setString(key, std::get<std::string>(value));
    }
  }
  prefs.commit();
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> namesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the start: prefix "a.db" takes
    // "a.db-wal" but not "old-a.db".
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

int modeOf(const std::string& path) {
  struct stat info {};
  // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100600 becomes
  // 0600.
  return lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

}  // namespace testing_support
