/*
 * Each frame the saved choice of every kind is compared with the one last seen, and a change goes
 * to show(), which swaps the model, and name(), which sets the caption. tryOn() uses the same two
 * but leaves the remembered saved choice alone, so the next update does not undo it.
 */
#include "game/kit/OutfitPreview.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

void OutfitPreview::update() {
  progress::SavedProgress saved(prefs());
  for (progress::ItemKind kind : progress::kItemKinds) {
    // The kind's value is the array index, so kinds must stay within 0 to 2.
    Worn& worn = m_worn[slot(kind)];
    const int index = saved.selected(kind);
    if (index == worn.saved) continue;
    const bool firstLook = worn.saved == kNothing;
    worn.saved = index;
    show(kind, index);
    // What is worn when the shop opens needs no caption; a new choice does.
    if (!firstLook) name(kind, index);
  }
  transform().rotate(engine::Vec3(0, degreesPerSecond * static_cast<float>(time().unscaledDeltaTime()), 0));
}

void OutfitPreview::tryOn(progress::ItemKind kind, int index) {
  // One item is tried on at a time: the other kinds go back to what is worn.
  for (progress::ItemKind other : progress::kItemKinds) {
    // A kind whose saved choice has not been seen yet has nothing to go back to.
    if (other != kind && m_worn[slot(other)].saved != kNothing) show(other, m_worn[slot(other)].saved);
  }
  show(kind, index);
  name(kind, index);
}

void OutfitPreview::name(progress::ItemKind kind, int index) {
  const char* itemName = progress::itemName(kind, index);
  if (caption) caption->text = itemName ? itemName : "";
  // An item without a name blanks the caption and hides its panel.
  if (captionPanel) captionPanel->setActive(itemName != nullptr);
}

void OutfitPreview::show(progress::ItemKind kind, int index) {
  Worn& worn = m_worn[slot(kind)];
  // Keeps the model if it is already the right one; the test of the copy lets one that has gone be
  // spawned again.
  if (worn.shown == index && worn.copy) return;
  engine().destroy(worn.copy.get());
  worn.copy = nullptr;
  // Cleared before the checks below, so an index out of range, an empty template or a missing
  // place leaves nothing on the stage and shown at -1.
  worn.shown = -1;
  const TemplateList& list = kind == progress::ItemKind::Skin   ? skins
                             : kind == progress::ItemKind::Wing ? wings
                                                                : tails;
  const ObjectRef& place = kind == progress::ItemKind::Skin   ? skinPlace
                           : kind == progress::ItemKind::Wing ? wingPlace
                                                              : tailPlace;
  if (!place || index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) return;
  worn.copy = engine().spawn(list[static_cast<size_t>(index)], *place);
  worn.shown = index;
}

}  // namespace game
