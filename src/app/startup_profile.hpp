#pragma once
// Where the time goes between the start of runGame and the first frame on screen, phase by phase: marks are
// set as start-up goes on, and one line sums them up for the log ("Startup: first frame shown after 212 ms
// (window 95 ms, renderer 38 ms, ...)"). The time the system takes to load the program before main() is not
// in it (./scripts/bench startup measures that too).

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace app {

class StartupProfile {
 public:
  StartupProfile() : m_start(std::chrono::steady_clock::now()), m_last(m_start) {}
  // The time since the previous mark (or the start) went to `phase`.
  void mark(std::string phase);
  // Milliseconds since the start.
  double elapsedMs() const;
  std::string line() const;

 private:
  std::chrono::steady_clock::time_point m_start, m_last;
  std::vector<std::pair<std::string, double>> m_phases;
};

}  // namespace app
