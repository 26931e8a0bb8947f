// The store's opening of a damaged file. An input that starts like an SQLite file is the file itself; any other
// input is a list of changes to a sound store of a few values: (offset: 2 bytes, little-endian; byte), and
// offset 0xFFFF cuts the file at byte × 64. Whatever the file: no crash, no undefined behaviour; a file moved
// aside is moved byte for byte and nothing of it is read; a damaged file never passes for a temporary failure
// (on this private folder, in memory, nothing temporary can go wrong), so the game then saves, and what it
// saved reads back at the next launch.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backends/sqlite/sqlite_prefs.hpp"

namespace fs = std::filesystem;

namespace {

std::string g_folder;
std::string g_sound;  // the bytes of a sound store, closed cleanly

std::string storePath() { return g_folder + "/" + engine::kPrefsFileName; }

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void clearFolder() {
  for (const auto& entry : fs::directory_iterator(g_folder)) fs::remove(entry.path());
}

engine::SqlitePrefsBackend::Settings noWaiting() { return {0, 0}; }

std::string fileFor(const uint8_t* data, size_t size) {
  static const char kHeader[] = "SQLite format 3";
  if (size >= sizeof kHeader && std::memcmp(data, kHeader, sizeof kHeader) == 0) {
    return std::string(reinterpret_cast<const char*>(data), size);
  }
  std::string file = g_sound;
  for (size_t i = 0; i + 3 <= size; i += 3) {
    const unsigned offset = data[i] | (data[i + 1] << 8);
    if (offset == 0xFFFF) {
      file.resize(std::min(file.size(), static_cast<size_t>(data[i + 2]) * 64));
    } else if (!file.empty()) {
      file[offset % file.size()] = static_cast<char>(data[i + 2]);
    }
  }
  return file;
}

// Says which property failed, for the one who replays the input, and ends the run as a finding.
[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "fuzz_store: %s\n", what.c_str());
  std::abort();
}

bool holds(const std::vector<engine::PrefEntry>& entries, const std::string& key, int32_t value) {
  for (const auto& entry : entries) {
    if (entry.key == key) return std::get_if<int32_t>(&entry.value) && *std::get_if<int32_t>(&entry.value) == value;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory when the system has a shared-memory folder: fast, and no wear on a disk.
  std::string pattern = (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                        "/featherline-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  g_folder = pattern;
  {
    engine::Prefs prefs;
    prefs.attach(std::make_unique<engine::SqlitePrefsBackend>(storePath(), nullptr, noWaiting()));
    prefs.setInt("Coins Cost", 6000);
    prefs.setString("Lose", "F");
    for (int i = 0; i < 40; ++i) prefs.setInt("OpenSkin" + std::to_string(i), i % 2);
    prefs.setString("Has Seen Tutorial", "True");
    prefs.commit();
  }
  g_sound = bytesOf(storePath());
  clearFolder();
  std::atexit([] { fs::remove_all(g_folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = fileFor(data, size);
  std::ofstream(storePath(), std::ios::binary) << file;
  {
    engine::SqlitePrefsBackend backend(storePath(), nullptr, noWaiting());
    const std::vector<engine::PrefEntry> entries = backend.load();
    if (backend.mode() != engine::SqlitePrefsBackend::Mode::Saving)
      broken("a damaged file passed for a temporary failure");
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(g_folder)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.sqlite3.broken-", 0) != 0 || name.find("-wal") != std::string::npos ||
          name.find("-shm") != std::string::npos || name.find("-journal") != std::string::npos) {
        continue;
      }
      ++aside;
      if (bytesOf(entry.path().string()) != file) broken("the file moved aside differs from the player's");
    }
    if (aside > 1 || (aside == 1 && !entries.empty())) broken("values were read from a file moved aside");
    for (const auto& entry : entries) {
      if (entry.key.find('\0') != std::string::npos) broken("a key with a NUL byte was read");
    }
    std::string error;
    if (!backend.commit({{"fuzz", 7}}, error)) broken("saving failed after the opening: " + error);
  }
  {
    engine::SqlitePrefsBackend again(storePath(), nullptr, noWaiting());
    if (again.mode() != engine::SqlitePrefsBackend::Mode::Saving || !holds(again.load(), "fuzz", 7)) {
      broken("what was saved does not read back at the next opening");
    }
  }
  clearFolder();
  return 0;
}
