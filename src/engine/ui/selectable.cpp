/*
 * Decides whether a control can be used and which colour it shows, and merges overlapping pointers
 * into one press by counting them.
 */
#include "engine/ui/selectable.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

bool Selectable::isInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* object = &gameObject(); object; object = object->parent()) {
    for (const CanvasGroup* group : object->getComponents<CanvasGroup>()) {
      // A group that is itself disabled or inactive blocks nothing.
      if (group->isActiveAndEnabled() && !group->interactable) return false;
    }
  }
  return true;
}

Graphic* Selectable::target() const {
  if (Graphic* chosen = targetGraphic.get()) return chosen;
  return getComponent<Graphic>();
}

Color Selectable::stateColor(bool groupsAllow) const {
  // The order sets the priority: disabled hides pressed, and pressed hides hovered.
  if (!groupsAllow || !interactable || !isActiveAndEnabled()) return colors.disabled;
  if (isPressed()) return colors.pressed;
  if (m_hovered) return colors.highlighted;
  return colors.normal;
}

void Selectable::beginPress(Vec2 screen) {
  if (m_pressCount++ == 0) pressed(screen);
}

void Selectable::dragPress(Vec2 screen) {
  if (m_pressCount > 0) dragged(screen);
}

void Selectable::endPress(Vec2 screen, bool click) {
  (void)screen;
  // An unmatched release is ignored, so the count cannot go negative. With two fingers down, the
  // first release only lowers the count to 1; the second calls released, and its click flag alone
  // counts.
  if (m_pressCount == 0) return;
  if (--m_pressCount == 0) released(click);
}

}  // namespace engine::ui
