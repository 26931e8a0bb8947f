/*
 * Stores a chosen item index in saved progress and redraws a button list so that one button stands
 * out. The two functions share no state, so saving a choice does not repaint anything.
 */
#include "shop/selection_routine.hpp"

#include <string>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace game::shop {

namespace {
void setSprite(const Ref<engine::ui::Button>& button, const engine::SpriteRef& sprite) {
  // Empty slots and buttons without an Image are skipped, so the rest of the list is still
  // painted.
  if (!button) return;
  if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) image->sprite = sprite;
}
}  // namespace

void saveSelection(engine::Component& chooser, progress::ItemKind kind, int32_t index) {
  progress::SavedProgress saved(chooser.prefs());
  saved.setSelected(kind, index);
  chooser.debugLog(std::to_string(saved.selected(kind)));
}

void paintHighlight(const std::vector<Ref<engine::ui::Button>>& buttons, const engine::SpriteRef& plain,
                    const engine::SpriteRef& highlighted, int chosen) {
  // Plain goes on first; in the other order it would wipe out the highlight.
  for (const Ref<engine::ui::Button>& button : buttons) setSprite(button, plain);
  // The sign is tested before the cast because -1 as size_t is a huge value. With 28 buttons, 27
  // is highlighted, while 28 or -1 leaves the list plain.
  if (chosen >= 0 && static_cast<size_t>(chosen) < buttons.size())
    setSprite(buttons[static_cast<size_t>(chosen)], highlighted);
}

}  // namespace game::shop
