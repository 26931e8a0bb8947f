/*
 * Scales the saved whole numbers to the fractions the input works with and replaces its tuning in
 * one call.
 */
#include "game/kit/saved_tilt.hpp"

#include "engine/engine.hpp"

namespace game {

engine::TiltTuning tiltTuningFrom(const progress::SavedProgress &saved) {
  engine::TiltTuning tuning;
  // A saved 150 becomes 1.5, and a saved level of 250 becomes 0.25.
  tuning.sensitivity = static_cast<float>(saved.tiltSensitivity()) / 100.0f;
  tuning.sensorLevel = static_cast<float>(saved.tiltLevel()) / 1000.0f;
  tuning.stickLevel = static_cast<float>(saved.stickLevel()) / 1000.0f;
  tuning.inverted = saved.tiltInverted();
  return tuning;
}

void applySavedTilt(engine::Engine &engine) {
  if (auto *input = engine.findService<engine::Input>()) {
    input->setTiltTuning(tiltTuningFrom(progress::SavedProgress(engine.prefs())));
  }
}

}  // namespace game
