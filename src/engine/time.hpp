#pragma once
// Game time as components read it. The Engine advances it; components may set timeScale and
// fixedDeltaTime. Inside fixedUpdate (and the contact reports of a step) deltaTime() is the step length.

#include <cstdint>

namespace engine {

class Log;

class Time {
 public:
  static constexpr double kMaxFrameTime = 1.0 / 3.0;      // one frame never covers more game time
  static constexpr double kDefaultFixedDeltaTime = 0.02;  // physics step length until a component sets it
  static constexpr double kMinFixedDeltaTime = 0.0001;    // shorter steps are raised to this

  explicit Time(Log* log = nullptr) : m_log(log) {}

  // Scaled frame time (capped), or the physics step length while a physics step runs.
  double deltaTime() const { return m_inFixedStep ? m_stepLength : m_deltaTime; }
  // Real time of this frame: measured in a window, fixed (1/fps) headless. Not capped, not scaled.
  double unscaledDeltaTime() const { return m_unscaledDeltaTime; }
  double timeScale() const { return m_timeScale; }
  double fixedDeltaTime() const { return m_fixedDeltaTime; }
  // Game time since start-up: the sum of deltaTime; inside a physics step, the time of that step.
  double time() const { return m_inFixedStep ? m_fixedTime : m_time; }
  double unscaledTime() const { return m_unscaledTime; }
  double fixedTime() const { return m_fixedTime; }
  int64_t frameCount() const { return m_frameCount; }
  bool inFixedStep() const { return m_inFixedStep; }

  // Negative or NaN scales are refused with a log line and read as 0.
  void setTimeScale(double scale);
  // Takes effect from the next physics step. Values at or below 0 (or NaN) keep the current length and
  // log a line; values between 0 and kMinFixedDeltaTime are raised to it.
  void setFixedDeltaTime(double seconds);

 private:
  friend class Engine;
  void beginFrame(double unscaledDeltaTime);
  void endFrame() { ++m_frameCount; }
  void beginStep(double length) {
    m_inFixedStep = true;
    m_stepLength = length;
  }
  void endStep() {
    m_inFixedStep = false;
    m_fixedTime += m_stepLength;
  }
  void resetForScene();

  Log* m_log;
  double m_timeScale = 1.0;
  double m_fixedDeltaTime = kDefaultFixedDeltaTime;
  double m_deltaTime = 0.0;
  double m_unscaledDeltaTime = 0.0;
  double m_time = 0.0;
  double m_unscaledTime = 0.0;
  double m_fixedTime = 0.0;
  double m_stepLength = kDefaultFixedDeltaTime;
  int64_t m_frameCount = 0;
  bool m_inFixedStep = false;
};

}  // namespace engine
