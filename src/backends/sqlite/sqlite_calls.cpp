/*
 * Runs SQL on a connection that the caller opens and closes, and turns SQLite's outcomes into
 * plain strings and result codes. On failure the message and extended code come from the
 * connection itself, so both are fetched before another call on it can replace them. The codes
 * suit meansDamage, and collected rows suit oneLine; nothing is kept between calls.
 */
#include "backends/sqlite/sqlite_calls.hpp"

#include <sqlite3.h>

#include <sstream>

namespace engine::sqlite {

// SQLite leaves the handle null when it cannot allocate a connection, hence the fixed text.
std::string lastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool exec(sqlite3* db, const char* sql, std::string& error, int* code) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (code) *code = rc == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(db);
  if (rc == SQLITE_OK) return true;
  // SQLite allocated the message, so it is copied before being freed; freeing null does nothing.
  error = message ? message : lastError(db);
  sqlite3_free(message);
  return false;
}

// Rows are appended, and those read before a failure stay in `rows`.
int queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    error = lastError(db);
    return sqlite3_extended_errcode(db);
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    // Asked after the text, since fetching that may convert the value and change its length.
    const int bytes = sqlite3_column_bytes(statement, 0);
    rows.emplace_back(text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)) : "");
  }
  if (rc != SQLITE_DONE) {
    error = lastError(db);
    rc = sqlite3_extended_errcode(db);
  } else {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

bool meansDamage(int code) {
  // What can pass: the disk, the file system, another process, memory. Anything else reading a file reports
  // is in the file itself, "unsupported file format" and "no such collation sequence" in its schema included.
  switch (code & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
    case SQLITE_NOLFS:
      return false;
    default:
      return code != SQLITE_OK;
  }
}

std::string oneLine(const std::vector<std::string>& parts, size_t most) {
  std::vector<std::string> lines;
  for (const std::string& part : parts) {
    std::istringstream in(part);
    std::string line;
    while (std::getline(in, line)) {
      const size_t first = line.find_first_not_of(" \t\r");
      if (first == std::string::npos) continue;
      const size_t last = line.find_last_not_of(" \t\r");
      line = line.substr(first, last - first + 1);
      if (line.rfind("*** in database", 0) == 0) continue;  // a heading, not a problem
      lines.push_back(std::move(line));
    }
  }
  std::string text;
  // Seven lines with `most` 5 give five joined by "; ", then "; and 2 more".
  for (size_t i = 0; i < lines.size() && i < most; ++i) text += (i ? "; " : "") + lines[i];
  if (lines.size() > most) text += "; and " + std::to_string(lines.size() - most) + " more";
  return text;
}

}  // namespace engine::sqlite
