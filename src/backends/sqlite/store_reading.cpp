#include "backends/sqlite/store_reading.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

#include "backends/sqlite/sqlite_calls.hpp"

namespace engine::sqlite {

namespace {

using Verdict = StoreReading::Verdict;

StoreReading verdict(Verdict kind, std::string reason) {
  StoreReading reading;
  reading.verdict = kind;
  reading.reason = std::move(reason);
  return reading;
}

StoreReading failure(int code, std::string reason) {
  StoreReading reading = verdict(meansDamage(code)                  ? Verdict::Damaged
                                 : code == SQLITE_READONLY_ROLLBACK ? Verdict::Unfinished
                                                                    : Verdict::Unreadable,
                                 std::move(reason));
  reading.code = code;
  return reading;
}

// The table as the game makes it; anything else would read or save wrongly ("007" as 7 without STRICT).
// `present` tells whether there is a "prefs" table at all; `code` is not SQLITE_OK when a query failed.
const char* layoutProblem(sqlite3* db, bool& present, std::string& error, int& code) {
  std::vector<std::string> kinds;
  code = queryColumn(db, "SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE", kinds, error);
  present = !kinds.empty();
  if (code != SQLITE_OK || !present) return nullptr;  // a database without the table yet: the game adds it
  if (kinds.size() != 1 || kinds[0] != "table") return "\"prefs\" is not a table";
  std::vector<std::string> strict, columns, triggers;
  code = queryColumn(db, "SELECT strict FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs' COLLATE NOCASE",
                     strict, error);
  if (code == SQLITE_OK) {
    code = queryColumn(db, "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_xinfo('prefs')", columns, error);
  }
  if (code == SQLITE_OK) {
    code =
        queryColumn(db, "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = 'prefs' COLLATE NOCASE",
                    triggers, error);
  }
  if (code != SQLITE_OK) return nullptr;
  if (strict != std::vector<std::string>{"1"}) return "the \"prefs\" table is not STRICT";
  if (columns != std::vector<std::string>{"key TEXT 1", "value ANY 0"}) {
    return "the \"prefs\" table does not have the columns key TEXT PRIMARY KEY and value ANY";
  }
  if (!triggers.empty()) return "the \"prefs\" table has triggers";
  return nullptr;
}

StoreReading readValues(sqlite3* db) {
  StoreReading reading;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) != SQLITE_OK) {
    return failure(sqlite3_extended_errcode(db), lastError(db));
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) continue;
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    // Read up to a NUL byte, "Coins Cost\0x" would pass for "Coins Cost" and hide the real value.
    if (key.find('\0') != std::string::npos) continue;
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(statement, 1);
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
          reading.entries.push_back({std::move(key), static_cast<int32_t>(value)});
        }
        break;
      }
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const auto bytes = static_cast<size_t>(sqlite3_column_bytes(statement, 1));
        reading.entries.push_back({std::move(key), std::string(text, bytes)});
        break;
      }
      default:
        break;
    }
  }
  if (rc != SQLITE_DONE) {
    const int code = sqlite3_extended_errcode(db);
    const std::string reason = lastError(db);
    sqlite3_finalize(statement);
    if (meansDamage(code) || reading.entries.empty()) return failure(code, reason);
    StoreReading partly = verdict(Verdict::PartlyRead, reason);
    partly.entries = std::move(reading.entries);
    return partly;
  }
  sqlite3_finalize(statement);
  return reading;
}

StoreReading readWith(const std::string& name, int flags, int busyTimeoutMs) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    StoreReading reading = failure(db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM, lastError(db));
    sqlite3_close_v2(db);
    return reading;
  }
  sqlite3_busy_timeout(db, busyTimeoutMs);
  StoreReading reading;
  std::vector<std::string> problems;
  std::string error;
  bool present = false;
  int code = queryColumn(db, "PRAGMA integrity_check", problems, error);
  if (code != SQLITE_OK) {
    reading = failure(code, error);
  } else if (problems != std::vector<std::string>{"ok"}) {
    reading = verdict(Verdict::Damaged, "integrity check: " + oneLine(problems));
  } else if (const char* problem = layoutProblem(db, present, error, code)) {
    reading = verdict(Verdict::Damaged, problem);
  } else if (code != SQLITE_OK) {
    reading = failure(code, error);
  } else if (present) {
    reading = readValues(db);
  }
  sqlite3_close_v2(db);
  return reading;
}

bool emptyOrMissing(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) != 0 || (S_ISREG(info.st_mode) && info.st_size == 0);
}

bool missing(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) != 0;
}

std::string fileUri(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '_' || c == '-' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?mode=ro&immutable=1";
}

// SQLite opens a file whose header asks for a newer writer than it is (byte 18 above 2) and then refuses every
// write: such a file would be read and never saved again.
const char* headerProblem(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char header[100];
  if (!file.read(header, sizeof header)) return nullptr;  // shorter: SQLite judges it
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return nullptr;
  const auto writeVersion = static_cast<unsigned char>(header[18]);
  if (writeVersion != 1 && writeVersion != 2) return "its header asks for a newer version of SQLite to write it";
  return nullptr;
}

}  // namespace

StoreReading readStore(const std::string& path, int busyTimeoutMs) {
  if (const char* problem = headerProblem(path)) return verdict(Verdict::Damaged, problem);
  StoreReading reading = readWith(path, 0, busyTimeoutMs);
  if (reading.verdict != Verdict::Unreadable) return reading;
  // A reading connection needs the -shm file, which a full disk may not give. When the WAL holds nothing and
  // no rollback journal is left, the main file alone is the whole store: read it as an immutable file. Never
  // while another connection is busy with it: then the file may change under the reading.
  const int primary = reading.code & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return reading;
  if (!emptyOrMissing(path + "-wal") || !missing(path + "-journal")) return reading;
  StoreReading immutable = readWith(fileUri(path), SQLITE_OPEN_URI, busyTimeoutMs);
  return immutable.verdict == Verdict::Unreadable ? reading : immutable;
}

}  // namespace engine::sqlite
