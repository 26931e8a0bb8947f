#pragma once
// Small helpers over the SQLite C API (libsqlite3) that the store's files share.

#include <string>
#include <vector>

struct sqlite3;

namespace engine::sqlite {

// The connection's last error as one line ("database or disk is full").
std::string lastError(sqlite3* db);

// Runs `sql` (one or more statements); false with `error` set on failure. `code` gets SQLite's extended result.
bool exec(sqlite3* db, const char* sql, std::string& error, int* code = nullptr);

// Runs one statement and collects the first column of every row as text. SQLITE_OK, or the failing result
// code with `error` set.
int queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& error);

// Whether a failure while reading a file says that the file itself is damaged, as opposed to a failure that
// may pass (I/O error, full disk, busy, read-only, out of memory).
bool meansDamage(int code);

// SQLite's messages may run over several lines (the integrity check's do): one line, at most `most` parts.
std::string oneLine(const std::vector<std::string>& parts, size_t most = 5);

}  // namespace engine::sqlite
