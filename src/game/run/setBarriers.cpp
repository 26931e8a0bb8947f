/*
 * Spends its one-shot flag before checking the references, so an empty list or unset pose gives up
 * for good, not for that frame only.
 */
#include "game/run/setBarriers.hpp"

#include "engine/engine.hpp"

namespace game {

void setBarriers::update() {
  if (x != 0) return;
  x = 1;
  if (barrier.empty() || !barrierPose) return;
  const TemplateRef& chosen = barrier[static_cast<size_t>(random().range(0, static_cast<int>(barrier.size())))];
  const engine::Transform& pose = barrierPose->transform();
  engine::GameObject* placed = engine().spawn(chosen, pose.position(), pose.rotation());
  if (placed && setIt) placed->setParent(setIt.get(), true);
}

}  // namespace game
