#pragma once
// What the selection components share (saving a chosen index: write, read back, log it), and what the three
// highlight components are made of besides their kind and their actions.

#include <cstdint>
#include <vector>

#include "engine/component.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/vocab/refs.hpp"

namespace game::shop {

// Writes `index` under the kind's selection key, reads it back and logs the value read in decimal.
void saveSelection(engine::Component& chooser, progress::ItemKind kind, int32_t index);

// ButtonSkinsManager, buttonWingsManager and buttonTailsManager: the select buttons of one kind, of which the one
// of the item worn has the highlight sprite and every other one the plain sprite. At start that is the item
// whose index is saved; each action Skin<n> moves it to position n - 1. Writes nothing to saved progress.
class Highlighter : public engine::Component {
 public:
  std::vector<Ref<engine::ui::Button>> buttonImage;  // the select buttons, in selection-index order
  engine::SpriteRef selectImage;                     // plain
  engine::SpriteRef selectedImage;                   // the chosen item's button

  void start() override;

 protected:
  explicit Highlighter(progress::ItemKind kind) : m_kind(kind) {}
  void highlight(int position);
  // Every button plain, then button x highlighted (none when x is off the list).
  void ButtonImageSetter();

  int x = 0;  // the highlighted position

 private:
  progress::ItemKind m_kind;
};

}  // namespace game::shop
