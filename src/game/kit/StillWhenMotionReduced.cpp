/*
 * Records the animator's speed at start, then writes either zero or that speed on every update.
 */
#include "game/kit/StillWhenMotionReduced.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void StillWhenMotionReduced::start() {
  if (!animator) animator = getComponent<engine::Animator>();
  // Must precede update(), which may set the speed to 0.
  if (animator) m_speed = animator->speed;
  update();
}

void StillWhenMotionReduced::update() {
  if (!animator) return;
  animator->speed = progress::SavedProgress(prefs()).reduceMotion() ? 0.0f : m_speed;
}

}  // namespace game
