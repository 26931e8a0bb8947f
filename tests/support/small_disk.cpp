/*
 * Mounts a size-limited tmpfs over a temporary folder, then fills it, empties it or switches it
 * between read-only and writable, reporting mount errors as text.
 */
#include "support/small_disk.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace testing_support {

std::unique_ptr<SmallDisk> SmallDisk::mount(int kilobytes, std::string& why) {
  std::unique_ptr<SmallDisk> disk(new SmallDisk());
  const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0700";
  if (::mount("featherline-test", disk->path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why = std::string("mount: ") + std::strerror(errno);
    return nullptr;
  }
  // Set only after success, so a failed mount is never unmounted.
  disk->m_mounted = true;
  return disk;
}

SmallDisk::~SmallDisk() {
  // Detaching works even while files are open, and runs before m_dir is destroyed.
  if (m_mounted) umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
  const int fd = open(file("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const std::vector<char> block(4096, 'f');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  // Single bytes use up what is too small for a 4096-byte block.
  while (write(fd, block.data(), 1) > 0) {
  }
  close(fd);
}

void SmallDisk::free() { unlink(file("filler").c_str()); }

bool SmallDisk::remountReadOnly(std::string& why) {
  if (::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0) {
    return true;
  }
  why = std::string("remount: ") + std::strerror(errno);
  return false;
}

bool SmallDisk::remountWritable(std::string& why) {
  // A remount replaces the flags: omitting MS_RDONLY restores writing, and the others must be
  // repeated.
  if (::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr) == 0) return true;
  why = std::string("remount: ") + std::strerror(errno);
  return false;
}

}  // namespace testing_support
