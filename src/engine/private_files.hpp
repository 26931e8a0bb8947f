#pragma once
// The data folder and its files (saved progress, the log): the folder belongs to the player alone and nothing
// in it is reached through a symbolic link, so no other user, and no link left in the folder, can make the game
// write somewhere else. POSIX only (lstat, O_NOFOLLOW).

#include <string>

namespace engine {

// Makes `folder` when it is missing (mode 0700 whatever the umask; missing parents as the umask says) and
// checks that only this user can change it: a folder owned by another user, or writable by its group or by
// others, is refused. False, with `error` set to one line that says what to do, when the folder cannot be used.
bool preparePrivateFolder(const std::string& folder, std::string& error);

// What stands at `path` itself, a symbolic link not followed.
enum class EntryKind { Missing, RegularFile, SymbolicLink, Other };
EntryKind entryKind(const std::string& path);

// Opens `path` with `flags` (O_RDWR, O_WRONLY | O_APPEND, ... and O_CREAT to make it) without following a
// symbolic link; a file made here, or found with a wider mode, gets mode 0600 whatever the umask. Anything
// but a regular file is refused. The descriptor (close-on-exec, blocking), or -1 with `error` set to one line.
int openPrivateFile(const std::string& path, int flags, std::string& error);

}  // namespace engine
