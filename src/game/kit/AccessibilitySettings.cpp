/*
 * Each switch reads its saved setting, writes back the next value and calls show, which reads all
 * three settings again, so the labels and the canvas zoom come from what is saved and no copy is
 * kept here.
 */
#include "game/kit/AccessibilitySettings.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

// Besides 150, any size outside the cycle also goes to 100, so a stray saved value is back in it
// after one press.
int AccessibilitySettings::nextSize(int percent) { return percent == 100 ? 125 : percent == 125 ? 150 : 100; }

std::string AccessibilitySettings::sizeText(int percent) { return std::to_string(percent) + " %"; }

float AccessibilitySettings::zoomOf(int percent) { return static_cast<float>(percent) / 100.0f; }

void AccessibilitySettings::start() { show(); }

void AccessibilitySettings::open() {
  if (panel) panel->setActive(true);
}

void AccessibilitySettings::close() {
  if (panel) panel->setActive(false);
}

void AccessibilitySettings::nextTextSize() {
  progress::SavedProgress saved(prefs());
  saved.setTextSize(nextSize(saved.textSize()));
  show();
}

void AccessibilitySettings::switchReduceMotion() {
  progress::SavedProgress saved(prefs());
  saved.setReduceMotion(!saved.reduceMotion());
  show();
}

void AccessibilitySettings::switchLeftHanded() {
  progress::SavedProgress saved(prefs());
  saved.setLeftHanded(!saved.leftHanded());
  show();
}

// Any of these references may be unset; it is skipped, and the others still follow the settings.
void AccessibilitySettings::show() {
  const progress::SavedProgress saved(prefs());
  if (sizeLabel) sizeLabel->text = sizeText(saved.textSize());
  if (motionLabel) motionLabel->text = saved.reduceMotion() ? "ON" : "OFF";
  if (handLabel) handLabel->text = saved.leftHanded() ? "ON" : "OFF";
  if (canvas) canvas->zoom = zoomOf(saved.textSize());
}

}  // namespace game
