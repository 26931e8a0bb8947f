#pragma once
// The debug log: every line is kept in memory (tests and the automation script read it), appended to
// log.txt in the data directory (buffered, written out at the end of each frame) and, when asked, echoed to
// standard error. Lines are stored exactly as given. The file is bounded: a line that would take it past
// kFileLimit first rolls it over to log.1.txt (one old file kept, replaced at the next roll-over).

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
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
  static constexpr size_t kDefaultMemoryLines = 200000;    // the oldest lines leave memory past this
  static constexpr uint64_t kFileLimit = 4 * 1024 * 1024;  // bytes of log.txt before it rolls over

  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Opens (appends to) the file, never through a symbolic link; a new file is private (0600). Returns false
  // with a reason when it cannot. The old file of a roll-over is the same name with ".1" before its extension.
  bool openFile(const std::string& path, std::string* error = nullptr);
  void setEcho(bool toStandardError) { m_echo = toStandardError; }
  void setMemoryLimit(size_t lines) { m_limit = lines; }
  // Where alert() lines go besides the log (standard error in the game).
  void setAlertSink(std::function<void(std::string_view)> sink) { m_alertSink = std::move(sink); }

  void write(std::string_view line);
  // A line the player must see even without --log (a save moved aside, a store that cannot be written):
  // logged, and handed to the alert sink unless the echo already shows it.
  void alert(std::string_view line);
  void flush();

  // Lines logged so far have indices [firstIndex(), endIndex()); older ones left memory.
  uint64_t firstIndex() const { return m_dropped; }
  uint64_t endIndex() const { return m_dropped + m_lines.size(); }
  const std::string& line(uint64_t index) const { return m_lines[static_cast<size_t>(index - m_dropped)]; }
  const std::deque<std::string>& lines() const { return m_lines; }
  bool contains(std::string_view line) const;
  // What the lines in memory take: their text and a string object each (an estimate of the heap they hold).
  uint64_t memoryBytes() const { return m_textBytes + m_lines.size() * sizeof(std::string); }

  static std::string rolledPath(const std::string& path);

 private:
  void writeToFile(std::string_view line);
  void remember(std::string_view line);
  bool reopen(std::string* error);
  void closeFile();

  std::deque<std::string> m_lines;
  uint64_t m_dropped = 0;
  uint64_t m_textBytes = 0;
  size_t m_limit = kDefaultMemoryLines;
  std::string m_path;
  std::FILE* m_file = nullptr;
  uint64_t m_fileBytes = 0;
  bool m_echo = false;
  bool m_fileDirty = false;
  std::function<void(std::string_view)> m_alertSink;
};

}  // namespace engine
