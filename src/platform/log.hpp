#pragma once
// The debug log: every line is kept in memory (tests and the automation script read it), appended to
// log.txt in the data directory (buffered, written out at the end of each frame) and, when asked, echoed to
// standard error. Lines are stored exactly as given.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

// Shortest decimal text that reads back as the same value ("0.1", "5", "-2.5").
std::string formatNumber(double value);
std::string formatNumber(float value);
std::string formatNumber(int value);
std::string formatNumber(int64_t value);

class Log {
 public:
  static constexpr size_t kDefaultMemoryLines = 200000;  // the oldest lines leave memory past this

  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Opens (appends to) the file; returns false with a reason when it cannot.
  bool openFile(const std::string& path, std::string* error = nullptr);
  void setEcho(bool toStandardError) { m_echo = toStandardError; }
  void setMemoryLimit(size_t lines) { m_limit = lines; }

  void write(std::string_view line);
  void flush();

  // Lines logged so far have indices [firstIndex(), endIndex()); older ones left memory.
  uint64_t firstIndex() const { return m_dropped; }
  uint64_t endIndex() const { return m_dropped + m_lines.size(); }
  const std::string& line(uint64_t index) const { return m_lines[static_cast<size_t>(index - m_dropped)]; }
  const std::deque<std::string>& lines() const { return m_lines; }
  bool contains(std::string_view line) const;

 private:
  std::deque<std::string> m_lines;
  uint64_t m_dropped = 0;
  size_t m_limit = kDefaultMemoryLines;
  std::FILE* m_file = nullptr;
  bool m_echo = false;
  bool m_fileDirty = false;
};

}  // namespace engine
