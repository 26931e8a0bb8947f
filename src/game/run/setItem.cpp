/*
 * Draws once in start() and acts at most once in update().
 */
#include "game/run/setItem.hpp"

#include "engine/engine.hpp"

namespace game {

// The upper bound is exclusive: the draw is 3 or 4, and update() spawns on 4.
void setItem::start() { x = random().range(3, 5); }

void setItem::update() {
  if (x != 4 || !set) return;
  set = false;
  if (item.empty() || pose.empty()) return;
  const TemplateRef& chosen = item[static_cast<size_t>(random().range(0, static_cast<int>(item.size())))];
  const ObjectRef& parent = pose[static_cast<size_t>(random().range(0, static_cast<int>(pose.size())))];
  if (parent) engine().spawn(chosen, *parent);
}

}  // namespace game
