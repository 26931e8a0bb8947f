/*
 * Shows the worn outfit on a turning stand and lets single items be tried on. Each frame, update
 * compares the saved selection of each kind with the one it last saw and swaps the model when they
 * differ. tryOn changes the models without touching that record, so a trial stays up until a
 * selection changes or another item is tried.
 */
#include "shop/OutfitPreview.hpp"

#include "platform/engine.hpp"
#include "progress/saved_progress.hpp"

namespace game {

namespace {

constexpr assets::CosmeticKind kKinds[] = {assets::CosmeticKind::Skin, assets::CosmeticKind::Wing,
                                           assets::CosmeticKind::Tail};

progress::ItemKind savedKind(assets::CosmeticKind kind) {
  switch (kind) {
    case assets::CosmeticKind::Skin:
      return progress::ItemKind::Skin;
    case assets::CosmeticKind::Wing:
      return progress::ItemKind::Wing;
    case assets::CosmeticKind::Tail:
      return progress::ItemKind::Tail;
  }
  return progress::ItemKind::Skin;
}

}  // namespace

void OutfitPreview::update() {
  progress::SavedProgress saved(prefs());
  for (assets::CosmeticKind kind : kKinds) {
    Worn& worn = m_worn[slot(kind)];
    const int index = saved.selected(savedKind(kind));
    if (index == worn.saved) continue;
    // Must be read before worn.saved is overwritten on the next line.
    const bool firstLook = worn.saved == kNothing;
    worn.saved = index;
    show(kind, index);
    // What is worn when the shop opens needs no caption; a new choice does.
    if (!firstLook) name(kind, index);
  }
  // Unscaled time keeps the stand turning whatever the time scale is.
  transform().rotate(engine::Vec3(0, degreesPerSecond * static_cast<float>(time().unscaledDeltaTime()), 0));
}

void OutfitPreview::tryOn(assets::CosmeticKind kind, int index) {
  // One item is tried on at a time: the other kinds go back to what is worn.
  for (assets::CosmeticKind other : kKinds) {
    // A kind update has not read yet has no saved index to return to.
    if (other != kind && m_worn[slot(other)].saved != kNothing) show(other, m_worn[slot(other)].saved);
  }
  show(kind, index);
  name(kind, index);
}

// A negative index or a missing name clears the caption and hides its panel.
void OutfitPreview::name(assets::CosmeticKind kind, int index) {
  const char* itemName = index >= 0 ? assets::cosmeticName(kind, static_cast<size_t>(index)) : nullptr;
  if (caption) caption->text = itemName ? itemName : "";
  if (captionPanel) captionPanel->setActive(itemName != nullptr);
}

void OutfitPreview::show(assets::CosmeticKind kind, int index) {
  Worn& worn = m_worn[slot(kind)];
  // The copy is checked too, so a model that has gone is spawned again.
  if (worn.shown == index && worn.copy) return;
  engine().destroy(worn.copy.get());
  worn.copy = nullptr;
  // Reset before the checks below, so an early return leaves the record saying that nothing is
  // shown.
  worn.shown = -1;
  const TemplateList& list = kind == assets::CosmeticKind::Skin   ? skins
                             : kind == assets::CosmeticKind::Wing ? wings
                                                                  : tails;
  const ObjectRef& place = kind == assets::CosmeticKind::Skin   ? skinPlace
                           : kind == assets::CosmeticKind::Wing ? wingPlace
                                                                : tailPlace;
  if (!place || index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) return;
  worn.copy = engine().spawn(list[static_cast<size_t>(index)], *place);
  worn.shown = index;
}

}  // namespace game
