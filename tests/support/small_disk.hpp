#pragma once
// A small tmpfs mounted on a fresh temporary folder, for tests of a full or read-only disk. Mounting needs root
// (CAP_SYS_ADMIN); elsewhere mount() fails and the test skips, saying why (see SKIP_WITHOUT_SMALL_DISK).

#include <memory>
#include <string>

#include "support/temp_dir.hpp"

namespace testing_support {

class SmallDisk {
 public:
  // A mounted disk of `kilobytes`, or nothing with `why` set.
  static std::unique_ptr<SmallDisk> mount(int kilobytes, std::string& why);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  const std::filesystem::path& path() const { return m_dir.path(); }
  std::string file(const std::string& name) const { return m_dir.file(name); }
  // Writes a filler file until no byte is left; free() removes it.
  void fill();
  void free();
  bool remountReadOnly(std::string& why);
  bool remountWritable(std::string& why);

 private:
  SmallDisk() = default;
  TempDir m_dir;
  bool m_mounted = false;
};

}  // namespace testing_support

// Skips the test, with the reason, where no small disk can be mounted (not root).
#define SKIP_WITHOUT_SMALL_DISK(disk, kilobytes)                                   \
  std::string why_##disk;                                                          \
  auto disk = ::testing_support::SmallDisk::mount(kilobytes, why_##disk);          \
  if (!disk)                                                                       \
  GTEST_SKIP() << "needs a small tmpfs, which only root can mount (" << why_##disk \
               << "); ./scripts/test runs it as root"
