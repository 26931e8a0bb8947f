/*
 * Waits for the runner's height to drop below the limit, then runs the ending once, with m_ended
 * barring a repeat.
 */
#include "game/kit/LineEnd.hpp"

#include <string>

#include "engine/engine.hpp"

namespace game {

void LineEnd::update() {
  if (m_ended || !runner || runner->transform().position().y >= fallenBelowY) return;
  m_ended = true;
  for (const Ref<engine::Component>& component : stopAtEnd) {
    if (component) component->setEnabled(false);
  }
  if (result) {
    const int count = planes ? planes->planes() : 0;
    result->text = std::to_string(count) + (count == 1 ? " plane" : " planes");
  }
  for (const ObjectRef& object : hideAtEnd) {
    if (object) object->setActive(false);
  }
  // Comes after the hiding, so a panel also listed in hideAtEnd still ends up shown.
  if (panel) panel->setActive(true);
}

}  // namespace game
