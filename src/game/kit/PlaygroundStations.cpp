/*
 * Showing a station destroys both roots of the one before, builds new ones, then updates the card
 * and the tab colours. Reset() takes the same path with the current index; before the first
 * station that is -1, which the range check ignores.
 */
#include "game/kit/PlaygroundStations.hpp"

#include "engine/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_builder.hpp"

namespace game {

void PlaygroundStations::show(int index) {
  if (index < 0 || index >= static_cast<int>(stations.size())) return;
  const PlaygroundStation& station = stations[static_cast<size_t>(index)];
  engine::Engine& e = engine();
  e.destroy(m_world.get());
  e.destroy(m_ui.get());
  m_current = index;
  {
    engine::Engine::BuildScope scope(e);
    engine::GameObject& world = e.createObject(station.name + "Station");
    engine::GameObject* ui = nullptr;
    if (uiParent) {
      ui = &engine::ui::addElement(*uiParent, engine::ui::ElementDef::fill(station.name + "Controls")).gameObject();
    }
    m_world = world;
    m_ui = ui;
    // The builder takes both roots by reference, so without a UI parent it is not called and the
    // world root stays empty.
    if (station.build && ui) station.build(world, *ui);
  }
  if (title) title->text = station.name;
  if (hint) hint->text = station.hint;
  for (size_t i = 0; i < tabs.size(); ++i) {
    engine::ui::Button* tab = tabs[i].get();
    // An empty entry is skipped but keeps its place, since a tab's position is its station's
    // index.
    if (!tab) continue;
    if (engine::ui::Graphic* graphic = tab->target()) {
      graphic->color = static_cast<int>(i) == index ? shownTabColor : tabColor;
    }
  }
}

}  // namespace game
