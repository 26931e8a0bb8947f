#pragma once
// Reading the saved progress before anything writes to it. The checks run on a read-only connection, so a file
// found damaged is moved aside exactly as the player had it (a writing connection would switch it to WAL first,
// rewriting header bytes). Damage is what stays: not a database, a failed integrity check, or a "prefs" table
// that is not the game's. Anything else (an I/O error, a full disk, a busy or read-only file) may pass.

#include <string>
#include <vector>

#include "engine/prefs.hpp"

namespace engine::sqlite {

struct StoreReading {
  enum class Verdict {
    Sound,       // every value was read (none when the file is new or empty)
    Damaged,     // move it aside
    Unreadable,  // nothing could be read for now
    PartlyRead,  // a failure part way through the values
    Unfinished,  // an interrupted rollback-journal transaction that only a writing connection can undo
  };
  Verdict verdict = Verdict::Sound;
  std::string reason;  // one line, for everything but Sound
  int code = 0;        // SQLite's extended result code of the failure
  std::vector<PrefEntry> entries;
};

// Reads the store at `path`, a regular file (the caller has made sure by lstat). Rows whose key holds a NUL
// byte, or whose value is neither text nor a 32-bit integer, were not written by the game: they are skipped
// and left in the file.
StoreReading readStore(const std::string& path, int busyTimeoutMs);

}  // namespace engine::sqlite
