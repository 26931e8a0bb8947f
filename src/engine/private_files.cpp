/*
 * Prepares the data folder and opens files in it through POSIX calls. preparePrivateFolder()
 * creates the folder if needed and checks it, entryKind() tells what stands at a path, and
 * openPrivateFile() opens first and then checks what it got, closing the descriptor again on
 * refusal.
 */
#include "engine/private_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

std::string inQuotes(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

bool preparePrivateFolder(const std::string& folder, std::string& error) {
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) {
    // Only a missing folder leads to creating one; other errors, such as no permission on a
    // parent, are reported as they are.
    if (errno != ENOENT) {
      error = "cannot use the data folder " + inQuotes(folder) + " (" + std::strerror(errno) + ")";
      return false;
    }
    std::filesystem::path path(folder);
    if (!path.has_filename()) path = path.parent_path();  // "a/b/" names the folder "a/b"
    std::error_code ec;
    // The result in ec is not looked at: if the parents could not be made, mkdir below fails and
    // its errno gives the message.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // chmod after mkdir: the umask may have taken bits from 0700.
    if (mkdir(folder.c_str(), kFolderMode) != 0 || chmod(folder.c_str(), kFolderMode) != 0 ||
        stat(folder.c_str(), &info) != 0) {
      error = "cannot create the data folder " + inQuotes(folder) + " (" + std::strerror(errno) + ")";
      return false;
    }
  }
  if (!S_ISDIR(info.st_mode)) {
    error = "the data folder " + inQuotes(folder) + " is not a folder; choose another one";
    return false;
  }
  if (info.st_uid != geteuid()) {
    error = fmt::format("the data folder {} belongs to another user (uid {}); use a folder of your own",
                        inQuotes(folder), info.st_uid);
    return false;
  }
  // Write bits for group or others refuse the folder, read bits do not: 0755 passes, 0775 fails.
  if (info.st_mode & (S_IWGRP | S_IWOTH)) {
    error = fmt::format(
        "the data folder {} can be written by other users (mode {:o}); make it private with "
        "chmod 700 {}",
        inQuotes(folder), info.st_mode & 0777, inQuotes(folder));
    return false;
  }
  return true;
}

EntryKind entryKind(const std::string& path) {
  struct stat info {};
  // Every lstat failure counts as Missing, not just ENOENT.
  if (lstat(path.c_str(), &info) != 0) return EntryKind::Missing;
  if (S_ISLNK(info.st_mode)) return EntryKind::SymbolicLink;
  return S_ISREG(info.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

int openPrivateFile(const std::string& path, int flags, std::string& error) {
  // O_NONBLOCK: a FIFO put in the file's place is refused below instead of blocking the game.
  const int fd = open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, kFileMode);
  if (fd < 0) {
    if (errno == ELOOP) {
      error = inQuotes(path) + " is a symbolic link, which the game does not follow";
    } else if (errno == ENXIO) {
      error = inQuotes(path) + " is not a regular file";  // a FIFO that nobody reads
    } else {
      error = "cannot open " + inQuotes(path) + " (" + std::strerror(errno) + ")";
    }
    return -1;
  }
  struct stat info {};
  // Asking the open descriptor, not the path, makes the check hold for the very file that will be
  // used, even if the path is replaced meanwhile.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = inQuotes(path) + " is not a regular file";
    close(fd);
    return -1;
  }
  // An existing 0644 file is narrowed here, and one created as 0400 under a umask of 0277 gets its
  // write bit back.
  if ((info.st_mode & 0777) != kFileMode && fchmod(fd, kFileMode) != 0) {
    error = "cannot make " + inQuotes(path) + " private (" + std::strerror(errno) + ")";
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace engine
