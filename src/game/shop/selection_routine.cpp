/*
 * Saves a chosen item index and paints a list of select buttons to match one position. Highlighter
 * takes that position from saved progress at start and from highlight afterwards, and both repaint
 * the whole list.
 */
#include "game/shop/selection_routine.hpp"

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace game::shop {

namespace {
// An empty slot or a button without an Image is skipped, so the rest of the list is still painted.
void setSprite(const Ref<engine::ui::Button>& button, const engine::SpriteRef& sprite) {
  if (!button) return;
  if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) image->sprite = sprite;
}
}  // namespace

void saveSelection(engine::Component& chooser, progress::ItemKind kind, int32_t index) {
  progress::SavedProgress saved(chooser.prefs());
  saved.setSelected(kind, index);
  chooser.debugLog(std::to_string(saved.selected(kind)));
}

void Highlighter::start() {
  x = progress::SavedProgress(prefs()).selected(m_kind);
  ButtonImageSetter();
}

void Highlighter::highlight(int position) {
  x = position;
  ButtonImageSetter();
}

void Highlighter::ButtonImageSetter() {
  // Resetting every button first means the previous position need not be remembered.
  for (const Ref<engine::ui::Button>& button : buttonImage) setSprite(button, selectImage);
  if (x >= 0 && static_cast<size_t>(x) < buttonImage.size())
    setSprite(buttonImage[static_cast<size_t>(x)], selectedImage);
}

}  // namespace game::shop
