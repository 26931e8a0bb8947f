#pragma once
// The tilt as the player set it in the Controls panel: the saved tilt settings
// turned into the input's tilt tuning. Every scene applies them as it is built,
// so a launch straight into a run steers as set.

#include "engine/input.hpp"
#include "game/progress/saved_progress.hpp"

namespace engine {
class Engine;
}

namespace game {

engine::TiltTuning tiltTuningFrom(const progress::SavedProgress &saved);
// Gives the engine's input the saved tuning; an engine without input is left as
// it is.
void applySavedTilt(engine::Engine &engine);

}  // namespace game
