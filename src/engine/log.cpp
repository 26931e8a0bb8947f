/*
 * Sends each line to standard error when echo is on, then to the open file, then to a bounded
 * queue in memory. The file side keeps its own byte count, so it can close, rename and reopen the
 * file before a line would pass the limit. With no file open, or after a failed roll-over, the
 * memory queue still takes every line.
 */
#include "engine/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "engine/private_files.hpp"

namespace engine {

std::string formatNumber(double value) { return fmt::format("{}", value); }
std::string formatNumber(float value) { return fmt::format("{}", value); }
std::string formatNumber(int value) { return fmt::format("{}", value); }
std::string formatNumber(int64_t value) { return fmt::format("{}", value); }

Log::~Log() { closeFile(); }

std::string Log::rolledPath(const std::string& path) {
  // A dot counts as an extension only after the last slash: "data/log.txt" gives "data/log.1.txt",
  // but "my.dir/log" gives "my.dir/log.1".
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".1";
  return path.substr(0, dot) + ".1" + path.substr(dot);
}

bool Log::openFile(const std::string& path, std::string* error) {
  closeFile();
  m_path = path;
  return reopen(error);
}

bool Log::reopen(std::string* error) {
  std::string reason;
  const int fd = openPrivateFile(m_path, O_WRONLY | O_APPEND | O_CREAT, reason);
  std::FILE* file = fd >= 0 ? fdopen(fd, "a") : nullptr;
  if (!file) {
    if (fd >= 0) {
      // Read errno before close(), which may overwrite it. Without a stream, the descriptor is
      // still ours to close.
      reason = std::strerror(errno);
      ::close(fd);
    }
    if (error) *error = reason;
    return false;
  }
  struct stat info {};
  // Appending continues an existing file, so its present size counts towards the limit.
  m_fileBytes = fstat(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
  m_file = file;
  // The buffer must be set before the first write to the stream.
  std::setvbuf(m_file, nullptr, _IOFBF, 1 << 16);
  return true;
}

void Log::closeFile() {
  if (!m_file) return;
  std::fflush(m_file);
  std::fclose(m_file);
  m_file = nullptr;
  m_fileDirty = false;
}

void Log::writeToFile(std::string_view line) {
  const uint64_t bytes = line.size() + 1;
  // The 1 added above is the newline. An empty file never rolls over, so a line longer than the
  // limit is still written whole.
  if (m_fileBytes > 0 && m_fileBytes + bytes > kFileLimit) {
    // Lines stay whole: the file rolls over between two of them. rename() replaces log.1.txt itself, never
    // what a link of that name points to.
    closeFile();
    std::string reason;
    if (std::rename(m_path.c_str(), rolledPath(m_path).c_str()) != 0) reason = std::strerror(errno);
    if (!reason.empty() || !reopen(&reason)) {
      // Calls remember(), not write(), which would come back here. m_file is null by now, so later
      // lines skip the file.
      remember("The log file \"" + m_path + "\" cannot roll over (" + reason + "); the log goes on in memory only");
      return;
    }
  }
  std::fwrite(line.data(), 1, line.size(), m_file);
  std::fputc('\n', m_file);
  m_fileBytes += bytes;
  m_fileDirty = true;
}

void Log::write(std::string_view line) {
  if (m_echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (m_file) writeToFile(line);
  remember(line);
}

void Log::remember(std::string_view line) {
  m_lines.emplace_back(line);
  m_textBytes += line.size();
  // At least one line stays even with a limit of 0. Counting the dropped lines keeps indices
  // stable: with a limit of 2, a third line leaves the range [1, 3).
  while (m_lines.size() > std::max<size_t>(m_limit, 1)) {
    m_textBytes -= m_lines.front().size();
    m_lines.pop_front();
    ++m_dropped;
  }
}

void Log::alert(std::string_view line) {
  write(line);
  if (m_alertSink && !m_echo) m_alertSink(line);
}

void Log::flush() {
  if (m_file && m_fileDirty) {
    std::fflush(m_file);
    m_fileDirty = false;
  }
}

bool Log::contains(std::string_view line) const {
  return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

}  // namespace engine
