#pragma once
// Looking at saved-progress files from outside the game, for tests: raw SQLite reads, file bytes, and the
// files a move aside leaves.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs.hpp"

namespace testing_support {

// Every row of the prefs table, read on a fresh read-only connection; empty when it cannot be read.
std::map<std::string, engine::PrefValue> storedRows(const std::string& path);
// "ok", the integrity check's first line, or "cannot open".
std::string integrityOf(const std::string& path);
// Runs SQL on a plain connection (what another program would do to the file); false on any error.
bool runSql(const std::string& path, const std::string& sql);
// Writes `values` through the game's own store and closes it cleanly (no -wal left).
void writeStore(const std::string& path, const std::map<std::string, engine::PrefValue>& values);

std::string fileBytes(const std::string& path);
// Names in `folder` that start with `prefix`, sorted.
std::vector<std::string> namesStartingWith(const std::filesystem::path& folder, const std::string& prefix);
int modeOf(const std::string& path);  // permission bits, symbolic links not followed

}  // namespace testing_support
