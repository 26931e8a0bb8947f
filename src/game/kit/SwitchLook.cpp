/*
 * Each frame reads the one saved value that `setting` selects and colours the face by it.
 */
#include "game/kit/SwitchLook.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

bool SwitchLook::isOn() const {
  const progress::SavedProgress saved(prefs());
  switch (setting) {
    case Setting::Sound:
      // Only 1 counts as on; 0, a key never set, looks the same as -1.
      return saved.soundKey() == 1;
    case Setting::Music:
      return saved.musicKey() == 1;
    case Setting::ReduceMotion:
      return saved.reduceMotion();
    case Setting::LeftHanded:
      return saved.leftHanded();
    case Setting::InvertTilt:
      return saved.tiltInverted();
  }
  return false;
}

void SwitchLook::lateUpdate() {
  if (!face) return;
  face->color = isOn() ? on : off;
}

}  // namespace game
