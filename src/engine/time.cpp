#include "engine/time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"

namespace engine {

void Time::setTimeScale(double scale) {
  if (!(scale >= 0.0)) {
    if (m_log) m_log->write("Time scale " + formatNumber(scale) + " refused: it must be 0 or more; using 0");
    scale = 0.0;
  }
  m_timeScale = scale;
}

void Time::setFixedDeltaTime(double seconds) {
  if (!(seconds > 0.0)) {
    if (m_log) {
      m_log->write("Physics step length " + formatNumber(seconds) + " refused: it must be above 0; keeping " +
                   formatNumber(m_fixedDeltaTime));
    }
    return;
  }
  m_fixedDeltaTime = std::max(seconds, kMinFixedDeltaTime);
}

void Time::beginFrame(double unscaledDeltaTime) {
  m_unscaledDeltaTime = std::max(0.0, unscaledDeltaTime);
  m_deltaTime = std::min(m_unscaledDeltaTime, kMaxFrameTime) * m_timeScale;
  m_time += m_deltaTime;
  m_unscaledTime += m_unscaledDeltaTime;
}

void Time::resetForScene() {
  // Nothing survives a scene load but saved progress, so a pause or a slow motion ends with its scene.
  m_timeScale = 1.0;
  m_fixedDeltaTime = kDefaultFixedDeltaTime;
}

}  // namespace engine
