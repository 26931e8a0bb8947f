/*
 * Sends each line to standard error, to the open file and to a deque in memory, the first two only
 * when enabled. Trimming the deque raises the dropped count by the same amount, so a line keeps
 * its index for as long as it is held.
 */
#include "platform/log.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

std::string formatNumber(double value) { return fmt::format("{}", value); }
std::string formatNumber(float value) { return fmt::format("{}", value); }
std::string formatNumber(int value) { return fmt::format("{}", value); }
std::string formatNumber(int64_t value) { return fmt::format("{}", value); }

Log::~Log() {
  if (m_file) {
    std::fflush(m_file);
    std::fclose(m_file);
  }
}

bool Log::openFile(const std::string& path, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  // The old file is closed only once the new one is open, so a failed call leaves logging as it
  // was.
  if (m_file) std::fclose(m_file);
  m_file = file;
  // The buffer has to be set before the first write to the stream.
  std::setvbuf(m_file, nullptr, _IOFBF, 1 << 16);
  return true;
}

void Log::write(std::string_view line) {
  if (m_echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (m_file) {
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
    m_fileDirty = true;
  }
  m_lines.emplace_back(line);
  // A limit of 0 counts as 1, so the newest line stays.
  while (m_lines.size() > std::max<size_t>(m_limit, 1)) {
    m_lines.pop_front();
    ++m_dropped;
  }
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
