#pragma once
// The run's feedback sounds follow the sound switch as the menu's click does: they play only while "soundKey"
// reads 1 (a fresh install, which reads 0, stays silent until the switch has been turned on).

#include "engine/audio.hpp"
#include "engine/prefs.hpp"
#include "game/vocab/refs.hpp"

namespace game {

void playFeedback(engine::Prefs& prefs, const Ref<engine::AudioSource>& source, const engine::AudioClipRef& clip);

// Music follows the music switch as the menu's does: it plays while "musicKey" reads 1.
bool musicSwitchedOn(engine::Prefs& prefs);

}  // namespace game
