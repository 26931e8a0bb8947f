/*
 * Runs a tilt settings panel whose controls go through saved progress. SensitivityChanged, Invert
 * and Calibrate each save first, then call applySavedTilt, then show(). The order matters because
 * both later calls read the saved values back instead of taking them as arguments.
 */
#include "game/kit/TiltSettings.hpp"

#include <cmath>
#include <string>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "game/kit/saved_tilt.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

namespace {
constexpr int32_t kSensitivityStep = 5;  // percent: a finger cannot place the knob finer than this anyway

// Levels are saved as whole thousandths: a reading of 0.2504 becomes 250, which tiltTuningFrom
// turns back into 0.25.
int32_t thousandths(float reading) { return static_cast<int32_t>(std::lround(reading * 1000.0f)); }
}  // namespace

void TiltSettings::start() {
  show();
  if (panel) panel->setActive(false);
}

void TiltSettings::update() {
  if (!tiltMeter) return;
  if (const auto *input = engine().findService<engine::Input>())
    tiltMeter->setValueWithoutNotify(input->acceleration().x);
}

void TiltSettings::Open() {
  show();
  if (panel) panel->setActive(true);
}

void TiltSettings::Close() {
  if (panel) panel->setActive(false);
}

void TiltSettings::SensitivityChanged(float percent) {
  // Rounds to the nearest step: 87 gives 17.4, then 17, so 85; 88 gives 17.6, then 18, so 90.
  const auto stepped = static_cast<int32_t>(std::lround(percent / kSensitivityStep)) * kSensitivityStep;
  progress::SavedProgress(prefs()).setTiltSensitivity(stepped);
  applySavedTilt(engine());
  // Puts the knob on the stepped value that was saved, not where the finger left it.
  show();
}

void TiltSettings::Invert() {
  progress::SavedProgress saved(prefs());
  saved.setTiltInverted(!saved.tiltInverted());
  applySavedTilt(engine());
  show();
}

void TiltSettings::Calibrate() {
  const auto *input = engine().findService<engine::Input>();
  if (!input) return;
  progress::SavedProgress saved(prefs());
  saved.setTiltLevel(thousandths(input->rawSensorTilt()));
  saved.setStickLevel(thousandths(input->rawStickTilt()));
  applySavedTilt(engine());
  debugLog("Tilt level set: accelerometer " + engine::formatNumber(saved.tiltLevel() / 1000.0) + ", stick " +
           engine::formatNumber(saved.stickLevel() / 1000.0));
  m_calibrated = true;
  show();
}

void TiltSettings::show() {
  const progress::SavedProgress saved(prefs());
  const int32_t percent = saved.tiltSensitivity();
  // Set without notifying, so that a redraw does not count as a slider move and lead back into
  // SensitivityChanged.
  if (sensitivity) sensitivity->setValueWithoutNotify(static_cast<float>(percent));
  if (sensitivityText) sensitivityText->text = std::to_string(percent) + " %";
  if (invertText) invertText->text = saved.tiltInverted() ? "ON" : "OFF";
  if (calibrationText) {
    const bool levelled = saved.tiltLevel() != 0 || saved.stickLevel() != 0;
    // m_calibrated is tested first because a nearly flat pose rounds to 0 on both levels, and
    // `levelled` alone would still ask for a calibration.
    calibrationText->text = m_calibrated ? "This pose is now level"
                            : levelled   ? "Your level pose is kept"
                                         : "Hold your phone as you like, then tap Calibrate";
  }
}

}  // namespace game
