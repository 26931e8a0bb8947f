/*
 * Splits start-up into phases by timing each mark against the one before, so the phases add up to
 * the total.
 */
#include "app/startup_profile.hpp"

#include <cmath>

namespace app {

namespace {

// Each figure is rounded by itself: phases of 10.4 and 10.4 show as 10 ms each, but as 21 ms
// together.
std::string milliseconds(double ms) { return std::to_string(static_cast<long long>(std::lround(ms))) + " ms"; }

}  // namespace

void StartupProfile::mark(std::string phase) {
  const auto now = std::chrono::steady_clock::now();
  m_phases.emplace_back(std::move(phase), std::chrono::duration<double, std::milli>(now - m_last).count());
  m_last = now;
}

// Stops at the last mark, not at the present moment; 0 before the first mark.
double StartupProfile::elapsedMs() const {
  return std::chrono::duration<double, std::milli>(m_last - m_start).count();
}

std::string StartupProfile::line() const {
  std::string text = "Startup: first frame shown after " + milliseconds(elapsedMs()) + " (";
  for (size_t i = 0; i < m_phases.size(); ++i) {
    text += (i ? ", " : "") + m_phases[i].first + " " + milliseconds(m_phases[i].second);
  }
  return text + ")";
}

}  // namespace app
