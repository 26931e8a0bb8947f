#pragma once
// Turns a real clock into frame times. After a suspension (window minimised or hidden, as a phone suspends
// a game) the first frame counts as one normal frame instead of the whole time away.

namespace engine {

class FrameClock {
 public:
  explicit FrameClock(double nominalFrameTime = 1.0 / 60.0) : m_nominal(nominalFrameTime) {}
  // Seconds since the previous tick; the nominal frame time on the first tick and after resume().
  double tick(double now);
  void resume() { m_fresh = true; }
  double nominal() const { return m_nominal; }

 private:
  double m_nominal;
  double m_last = 0.0;
  bool m_fresh = true;
};

inline double FrameClock::tick(double now) {
  if (m_fresh) {
    m_fresh = false;
    m_last = now;
    return m_nominal;
  }
  const double elapsed = now - m_last;
  m_last = now;
  return elapsed > 0.0 ? elapsed : 0.0;
}

}  // namespace engine
