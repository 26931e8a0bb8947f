#pragma once
// The playground's stations, one at a time: each tab shows its station, built afresh (its 3D objects at the
// scene root, its controls under the UI parent), and the reset button builds the current one again, so
// whatever a player did to it is undone. The station's name and hint go on the shared card and its tab is
// marked as the one shown.

#include <functional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

struct PlaygroundStation {
  std::string name;  // the tab's label; the station's objects are named after it
  std::string hint;  // what to try
  // Builds the station: `world` is its root in the scene, `ui` its root on the canvas.
  std::function<void(engine::GameObject& world, engine::GameObject& ui)> build;
};

class PlaygroundStations : public engine::Component {
 public:
  std::vector<PlaygroundStation> stations;
  std::vector<Ref<engine::ui::Button>> tabs;  // one per station, in the same order
  Ref<engine::ui::Text> title;
  Ref<engine::ui::Text> hint;
  ObjectRef uiParent;
  engine::Color tabColor{0.16f, 0.2f, 0.32f, 0.92f};
  engine::Color shownTabColor{1.0f, 0.72f, 0.2f, 1.0f};

  // Shows station `index` (out of range: nothing happens); showing the current one builds it again.
  void show(int index);
  // UI action: the current station, built again.
  void Reset() { show(m_current); }

  int current() const { return m_current; }

 private:
  int m_current = -1;
  ObjectRef m_world;
  ObjectRef m_ui;
};

}  // namespace game
