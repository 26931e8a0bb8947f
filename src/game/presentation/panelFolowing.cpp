/*
 * Keeps a reference to its own object from start on, and copies scale and position onto it while
 * both objects are there.
 */
#include "game/presentation/panelFolowing.hpp"

#include "engine/engine.hpp"

namespace game {

void panelFolowing::start() { me = gameObject(); }

void panelFolowing::update() {
  if (!panelToFolow || !me) return;
  me->transform().setLocalScale(panelToFolow->transform().localScale());
  me->transform().setPosition(panelToFolow->transform().position());
}

}  // namespace game
