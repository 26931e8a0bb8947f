#include "game/kit/SwitchLook.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void SwitchLook::lateUpdate() {
  if (!face) return;
  const progress::SavedProgress saved(prefs());
  const int32_t value = setting == Setting::Sound ? saved.soundKey() : saved.musicKey();
  face->color = value == 1 ? on : off;
}

}  // namespace game
