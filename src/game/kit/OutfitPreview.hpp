#pragma once
// The character on the shop's stage: it wears the saved skin, wing and tail and follows every change of them in
// the same frame; a tap on an item's icon tries that item on until the saved choice of that kind changes or
// another item is tried. The caption names the item last tried on or chosen. It turns slowly in real time.

#include <array>

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/item_kinds.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class OutfitPreview : public engine::Component {
 public:
  TemplateList skins, wings, tails;  // in selection-index order, as the run's setters have them
  ObjectRef skinPlace, wingPlace, tailPlace;
  Ref<engine::ui::Text> caption;  // the name of the item last tried on or chosen
  ObjectRef captionPanel;         // shown once there is a name to show
  float degreesPerSecond = 30.0f;

  void update() override;
  void tryOn(progress::ItemKind kind, int index);

  // What the stage shows of a kind: its selection index, or -1 for nothing.
  int shown(progress::ItemKind kind) const { return m_worn[slot(kind)].shown; }

 private:
  static constexpr int kNothing = -1;
  struct Worn {
    int saved = kNothing;
    int shown = kNothing;
    ObjectRef copy;
  };
  static size_t slot(progress::ItemKind kind) { return static_cast<size_t>(kind); }
  void show(progress::ItemKind kind, int index);
  void name(progress::ItemKind kind, int index);

  std::array<Worn, 3> m_worn;
};

}  // namespace game
